// Duktape itself is compiled here, with the hooks that Prepare.cmake has inserted.

// Duktape's configuration sets feature macros, so it must come before any system header.
#define DUK_COMPILING_DUKTAPE
#include <duktape.h>

#include "platform/ktscript/duktape/Internals.h"
#include "platform/ktscript/duktape/NativeStack.h"

struct duk_compiler_ctx;
struct duk_heap;
struct duk_hobject;
struct duk_hstring;
struct duk_tval_struct;

static bool ktInterrupt(void* hooks);
static bool ktIsStackExhausted(duk_hthread* thread);
static duk_bool_t ktEquals(duk_hthread* thread, duk_tval_struct* left, duk_tval_struct* right);
static void ktObjectFreed(duk_heap* heap, duk_hobject* object);
static void ktKeepSource(duk_compiler_ctx* compiler, duk_size_t start);
static bool ktPushSource(duk_hthread* thread);
static bool ktPushCompiledEval(duk_hthread* thread, duk_hstring* text, duk_small_uint_t flags);
static void ktKeepCompiledEval(duk_hthread* thread, duk_hstring* text, duk_small_uint_t flags);

#include <duktape.c>

using KtScript::Duktape::Hooks;

static bool isProxy(const duk_tval* value) {
  return DUK_TVAL_IS_OBJECT(value) && DUK_HOBJECT_IS_PROXY(DUK_TVAL_GET_OBJECT(value));
}

static bool ktInterrupt(void* hooks) { return static_cast<Hooks*>(hooks)->shouldStop(); }

// Reporting the error calls our throw hook, which must still find room, or the report itself
// fails and the script gets a meaningless double error instead.
static bool ktIsStackExhausted(duk_hthread* thread) {
  return KtScript::isNativeStackExhausted(thread->heap->augmenting_error);
}

static duk_bool_t ktEquals(duk_hthread* thread, duk_tval* left, duk_tval* right) {
  if (!isProxy(left) && !isProxy(right)) return duk_js_equals_helper(thread, left, right, 0);

  // The hook may move the value stack, which the operands point into.
  duk_push_tval(thread, left);
  duk_push_tval(thread, right);
  const std::optional<bool> answer = KtScript::Duktape::getHooks(thread).compareLoosely();
  const bool equal = answer ? *answer
                            : duk_js_equals_helper(thread, DUK_GET_TVAL_NEGIDX(thread, -2),
                                                   DUK_GET_TVAL_NEGIDX(thread, -1), 0);
  duk_pop_2(thread);
  return equal;
}

static void ktObjectFreed(duk_heap* heap, duk_hobject* object) {
  if (!DUK_HOBJECT_IS_PROXY(object)) return;
  static_cast<Hooks*>(heap->heap_udata)->proxyFreed(reinterpret_cast<duk_hproxy*>(object)->target);
}

// The function's template is on top of the stack, and its closing brace was the last token read.
static void ktKeepSource(duk_compiler_ctx* compiler, duk_size_t start) {
  const char* input = reinterpret_cast<const char*>(compiler->lex.input);
  duk_push_lstring(compiler->thr, input + start, compiler->prev_token.start_offset + 1 - start);
  duk_xdef_prop_stridx_short(compiler->thr, -2, DUK_STRIDX_INT_SOURCE, DUK_PROPDESC_FLAGS_NONE);
}

static bool ktPushSource(duk_hthread* thread) {
  duk_push_this(thread);
  if (duk_is_ecmascript_function(thread, -1) &&
      duk_xget_owndataprop_stridx_short(thread, -1, DUK_STRIDX_INT_SOURCE)) {
    return duk_is_string(thread, -1);
  }
  return false;
}

// `eval` keeps the last text that it compiled, for each strictness, with the function template
// made of it. Texts are interned, so the same text is the same string. Long ones are not kept.
constexpr duk_size_t kLongestKeptEval = 16 * 1024;

static const char* keptEvalKey(duk_small_uint_t flags) {
  return flags & DUK_COMPILE_STRICT ? DUK_HIDDEN_SYMBOL("ktStrictEval")
                                    : DUK_HIDDEN_SYMBOL("ktEval");
}

// Pushes the template if `text` is the kept one.
static bool ktPushCompiledEval(duk_hthread* thread, duk_hstring* text, duk_small_uint_t flags) {
  duk_push_heap_stash(thread);
  if (!duk_get_prop_string(thread, -1, keptEvalKey(flags))) {
    duk_pop_2(thread);
    return false;
  }
  duk_get_prop_index(thread, -1, 0);
  const bool kept = duk_get_hstring(thread, -1) == text;
  if (kept) duk_get_prop_index(thread, -2, 1);  // [ stash kept text template ]
  if (kept) duk_replace(thread, -4);
  duk_pop_n(thread, kept ? 2 : 3);
  return kept;
}

// Keeps the template on top of the stack.
static void ktKeepCompiledEval(duk_hthread* thread, duk_hstring* text, duk_small_uint_t flags) {
  if (DUK_HSTRING_GET_BYTELEN(text) > kLongestKeptEval) return;
  duk_push_heap_stash(thread);
  duk_push_bare_array(thread);
  duk_push_hstring(thread, text);
  duk_put_prop_index(thread, -2, 0);
  duk_dup(thread, -3);
  duk_put_prop_index(thread, -2, 1);
  duk_put_prop_string(thread, -2, keptEvalKey(flags));
  duk_pop(thread);
}

namespace KtScript::Duktape {

duk_context* createHeap(Hooks& hooks) {
  return duk_create_heap(nullptr, nullptr, nullptr, &hooks, nullptr);
}

Hooks& getHooks(duk_context* context) { return *static_cast<Hooks*>(context->heap->heap_udata); }

void* getProxyTarget(duk_context* context, duk_idx_t index) {
  const duk_tval* value = duk_get_tval_or_unused(context, index);
  if (!isProxy(value)) return nullptr;
  return reinterpret_cast<duk_hproxy*>(DUK_TVAL_GET_OBJECT(value))->target;
}

const char* getClassName(duk_context* context, duk_idx_t index) {
  duk_hobject* object = duk_require_hobject(context, index);
  duk_hstring* name = DUK_HOBJECT_GET_CLASS_STRING(context->heap, object);
  return reinterpret_cast<const char*>(DUK_HSTRING_GET_DATA(name));
}

void interruptNow(duk_context* context) {
  context->interrupt_init -= context->interrupt_counter;
  context->interrupt_counter = 0;
}

}  // namespace KtScript::Duktape
