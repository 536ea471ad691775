// Duktape itself is compiled here, with the hooks that Prepare.cmake has inserted.

// Duktape's configuration sets feature macros, so it must come before any system header.
#define DUK_COMPILING_DUKTAPE
#include <duktape.h>

#include "platform/ktcore/NativeStack.h"
#include "platform/ktscript/duktape/Internals.h"

struct duk_compiler_ctx;
struct duk_heap;
struct duk_hobject;
struct duk_hstring;
struct duk_tval_struct;

static bool ktInterrupt(void* hooks);
static bool ktEveryInstruction(void* hooks);
static void ktDebuggerStatement(duk_hthread* thread);
static void ktThrown(duk_hthread* thread);
static void ktCallingVariable(duk_hthread* thread, duk_hstring* name);
static bool ktCallingProperty(duk_hthread* thread, duk_tval_struct* base, duk_tval_struct* key);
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

static bool ktEveryInstruction(void* hooks) {
  return static_cast<Hooks*>(hooks)->wantsEveryInstruction();
}

static void ktDebuggerStatement(duk_hthread* thread) {
  KtScript::Duktape::getHooks(thread).debuggerStatement();
}

// Duktape's own debugger would look at the throw here; ours is told instead. Hooks that stop in a
// debugger may run scripts, which must not see the pending throw.
static void ktThrown(duk_hthread* thread) {
  duk_heap* heap = thread->heap;
  if (heap->lj.type != DUK_LJ_TYPE_THROW || heap->creating_error) return;
  duk_tval* thrown = &heap->lj.value1;
  if (DUK_TVAL_IS_OBJECT(thrown) &&
      DUK_TVAL_GET_OBJECT(thrown) == thread->builtins[DUK_BIDX_DOUBLE_ERROR]) {
    return;
  }
  const bool uncaught = !duk__have_active_catcher(thread);

  duk_push_tval(thread, thrown);
  DUK_TVAL_DECREF_NORZ(thread, thrown);
  DUK_TVAL_SET_UNDEFINED(thrown);
  heap->lj.type = DUK_LJ_TYPE_UNKNOWN;

  KtScript::Duktape::getHooks(thread).thrown(uncaught);

  heap->lj.type = DUK_LJ_TYPE_THROW;
  thrown = DUK_GET_TVAL_NEGIDX(thread, -1);
  DUK_TVAL_SET_TVAL(&heap->lj.value1, thrown);
  DUK_TVAL_INCREF(thread, thrown);
  duk_pop(thread);
}

static bool isGlobalObject(duk_hthread* thread, const duk_tval* value) {
  return DUK_TVAL_IS_OBJECT(value) &&
         DUK_TVAL_GET_OBJECT(value) == thread->builtins[DUK_BIDX_GLOBAL];
}

// The variable's value and the call's `this` are on top of the stack. A `with` statement over
// another object gives that object as `this`, and its own members are not the global object's.
static void ktCallingVariable(duk_hthread* thread, duk_hstring* name) {
  if (duk_is_callable(thread, -2)) return;
  const duk_tval* self = DUK_GET_TVAL_NEGIDX(thread, -1);
  if (!DUK_TVAL_IS_UNDEFINED(self) && !isGlobalObject(thread, self)) return;
  duk_push_hstring(thread, name);
  KtScript::Duktape::getHooks(thread).callingUncallable();
  duk_pop(thread);
}

// A method call's uncallable target is on top of the stack. True when it has been replaced by a
// function; the hook may move the value stack, which `base` and `key` point into.
static bool ktCallingProperty(duk_hthread* thread, duk_tval* base, duk_tval* key) {
  if (!isGlobalObject(thread, base) || !DUK_TVAL_IS_STRING(key) ||
      DUK_HSTRING_HAS_SYMBOL(DUK_TVAL_GET_STRING(key))) {
    return false;
  }
  duk_push_tval(thread, base);
  duk_push_tval(thread, key);
  KtScript::Duktape::getHooks(thread).callingUncallable();
  duk_pop_2(thread);
  return duk_is_callable(thread, -1);
}

// Reporting the error calls our throw hook, which must still find room, or the report itself
// fails and the script gets a meaningless double error instead.
static bool ktIsStackExhausted(duk_hthread* thread) {
  return KtCore::isNativeStackExhausted(thread->heap->augmenting_error);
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

// The interrupt that runs sets its counters anew when it returns, whatever nested ones left.
NestedInterrupts::NestedInterrupts(duk_context* context)
    : context_(context), wasInterrupting_(DUK_HEAP_HAS_INTERRUPT_RUNNING(context->heap)) {
  DUK_HEAP_CLEAR_INTERRUPT_RUNNING(context_->heap);
}

NestedInterrupts::~NestedInterrupts() {
  if (wasInterrupting_) DUK_HEAP_SET_INTERRUPT_RUNNING(context_->heap);
}

namespace {

bool isScript(const duk_activation* activation) {
  return activation->func && DUK_HOBJECT_IS_COMPFUNC(activation->func);
}

uint32_t lineOf(duk_hthread* thread, duk_activation* activation, bool isInnermost) {
  duk_uint_fast32_t pc = duk_hthread_get_act_curr_pc(thread, activation);
  if (!isInnermost && pc > 0) --pc;
  duk_hbuffer_fixed* lines = nullptr;
  if (duk_tval* value = duk_hobject_find_entry_tval_ptr_stridx(thread->heap, activation->func,
                                                               DUK_STRIDX_INT_PC2LINE);
      value && DUK_TVAL_IS_BUFFER(value)) {
    lines = reinterpret_cast<duk_hbuffer_fixed*>(DUK_TVAL_GET_BUFFER(value));
  }
  return lines ? static_cast<uint32_t>(duk__hobject_pc2line_query_raw(thread, lines, pc)) : 0;
}

std::string textOf(duk_hthread* thread, duk_hobject* object, duk_small_uint_t key) {
  const duk_tval* value = duk_hobject_find_entry_tval_ptr_stridx(thread->heap, object, key);
  if (!value || !DUK_TVAL_IS_STRING(value)) return {};
  const duk_hstring* text = DUK_TVAL_GET_STRING(value);
  return {reinterpret_cast<const char*>(DUK_HSTRING_GET_DATA(text)), DUK_HSTRING_GET_BYTELEN(text)};
}

duk_activation* findActivation(duk_hthread* thread, const void* wanted, duk_int_t& level) {
  level = -1;
  for (duk_activation* activation = thread->callstack_curr; activation;
       activation = activation->parent, --level) {
    if (activation == wanted) return activation;
  }
  DUK_ERROR_RANGE(thread, "the frame has ended");
  DUK_WO_NORETURN(return nullptr;);
}

}  // namespace

std::vector<Frame> getFrames(duk_context* context, bool hasRun) {
  std::vector<Frame> frames;
  size_t depth = context->callstack_top;
  for (duk_activation* activation = context->callstack_curr; activation;
       activation = activation->parent, --depth) {
    if (!isScript(activation)) continue;
    frames.push_back(
        {.activation = activation,
         .file = textOf(context, activation->func, DUK_STRIDX_FILE_NAME),
         .function = textOf(context, activation->func, DUK_STRIDX_NAME),
         .line = lineOf(context, activation, !hasRun && activation == context->callstack_curr),
         .depth = depth});
  }
  return frames;
}

Position getPosition(duk_context* context, const void* previousActivation) {
  duk_activation* activation = context->callstack_curr;
  if (!activation || !isScript(activation)) return {};
  Position position{.activation = activation,
                    .depth = context->callstack_top,
                    .line = lineOf(context, activation, true)};
  position.lineChanged = activation->prev_line != position.line;
  activation->prev_line = position.line;
  if (position.lineChanged || activation != previousActivation) {
    position.file = textOf(context, activation->func, DUK_STRIDX_FILE_NAME);
    position.function = textOf(context, activation->func, DUK_STRIDX_NAME);
  }
  return position;
}

void evaluateIn(duk_context* context, const void* activation) {
  duk_int_t level;
  duk_activation* frame = findActivation(context, activation, level);
  // The call of eval adds an activation of its own.
  duk_push_c_function(context, duk_bi_global_object_eval, 2);
  duk_push_undefined(context);
  duk_dup(context, -3);
  duk_push_int(context, level - 1);
  const duk_small_uint_t flags = isScript(frame) ? DUK_CALL_FLAG_DIRECT_EVAL : 0;
  if (duk_pcall_method_flags(context, 2, flags) != DUK_EXEC_SUCCESS) duk_throw(context);
  duk_remove(context, -2);
}

void pushVariables(duk_context* context, const void* activation) {
  duk_int_t level;
  duk_activation* frame = findActivation(context, activation, level);
  duk_push_object(context);
  duk_hobject* names = isScript(frame) ? duk_hobject_get_varmap(context, frame->func) : nullptr;
  if (!names) return;
  duk_push_hobject(context, names);
  duk_enum(context, -1, 0);
  while (duk_next(context, -1, 0)) {
    duk_js_getvar_activation(context, frame, duk_known_hstring(context, -1), 0);
    // [ ... object names enumerator name value this ]
    duk_pop(context);
    duk_put_prop(context, -5);
  }
  duk_pop_2(context);
}

}  // namespace KtScript::Duktape
