# Copies Duktape's source from Debian's duktape-dev into the build tree and inserts the calls of
# our hooks, which Internals.cpp defines. The system's shared library would not do: it unwinds with
# longjmp and cannot be interrupted.

find_path(DUKTAPE_SOURCE_DIR duktape.c PATHS /usr/share/duktape REQUIRED)

# Surrounds the one occurrence of `anchor` in the variable `text`.
function(duktape_insert before anchor after)
  string(FIND "${text}" "${anchor}" first)
  string(FIND "${text}" "${anchor}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "Duktape 2.7 is needed, but the source in ${DUKTAPE_SOURCE_DIR} "
                        "does not hold exactly one\n  ${anchor}")
  endif()
  string(REPLACE "${anchor}" "${before}${anchor}${after}" text "${text}")
  set(text "${text}" PARENT_SCOPE)
endfunction()

# Leaves an unchanged file alone, so that configuring again does not rebuild it.
function(duktape_write path)
  file(WRITE ${path}.new "${text}")
  file(COPY_FILE ${path}.new ${path} ONLY_IF_DIFFERENT)
  file(REMOVE ${path}.new)
endfunction()

function(morvane_prepare_duktape folder)
  file(READ ${DUKTAPE_SOURCE_DIR}/duktape.h text)
  duktape_write(${folder}/duktape.h)

  file(READ ${DUKTAPE_SOURCE_DIR}/duk_config.h text)
  duktape_insert("" "/* __OVERRIDE_DEFINES__ */" "\n#include \"platform/ktscript/duktape/Options.h\"")
  duktape_write(${folder}/duk_config.h)

  file(READ ${DUKTAPE_SOURCE_DIR}/duktape.c text)
  duktape_insert("#define duk_js_equals ktEquals // " "#define duk_js_equals(thr, tv_x, tv_y)" "")
  duktape_insert("" "DUK_INTERNAL void duk_free_hobject(duk_heap *heap, duk_hobject *h) {"
                 " ktObjectFreed(heap, h);")
  # Duktape would check a trap's outcome against the target, which may have been freed by then.
  set(receiver "/* Receiver: Proxy object */\n\t\t\t\t")
  duktape_insert("" "${receiver}duk_call_method(thr, 3 /*nargs*/);" " return 1;")
  duktape_insert("" "${receiver}duk_call_method(thr, 4 /*nargs*/);"
                 " if (duk_to_boolean(thr, -1)) { duk_pop(thr); return 1; }")
  duktape_insert("duk_size_t kt_start = comp_ctx->prev_token.start_offset; "
                 "duk__parse_func_like_raw(comp_ctx, flags);" " ktKeepSource(comp_ctx, kt_start);")
  duktape_insert("" "/* [ ... filename (temps) func ] */" " if (is_funcexpr) ktKeepSource(comp_ctx, 0);")
  duktape_insert("" "DUK_INTERNAL duk_ret_t duk_bi_function_prototype_to_string(duk_hthread *thr) {"
                 " if (ktPushSource(thr)) return 1;")
  # Our debugger: stepping and breakpoints check every instruction, `debugger` statements and
  # throws stop in it.
  duktape_insert("if (ktEveryInstruction(thr->heap->heap_udata)) immediate = 1;\n\t"
                 "if (immediate) {\n\t\t/* Cause an interrupt after executing one instruction. */" "")
  duktape_insert("" "DUK_D(DUK_DPRINT(\"DEBUGGER statement ignored, debugger not attached\"));"
                 " DUK__SYNC_AND_NULL_CURR_PC(); ktDebuggerStatement(thr); goto restart_execution;")
  duktape_insert("" "DUK_INTERNAL void duk_err_check_debugger_integration(duk_hthread *thr) {"
                 " ktThrown(thr); return;")
  # A call through a variable, or through a property of the global object, may be a live object's,
  # whatever its member is.
  duktape_insert("" "/* -> [... val this] */\n\n\t\t\tidx = (duk_uint_fast_t) DUK_DEC_A(ins);"
                 " ktCallingVariable(thr, name);")
  duktape_insert("if (!ktCallingProperty(thr, (barg), (carg))) "
                 "duk_call_setup_propcall_error(thr, (barg), (carg)); \\" "")
  # Evaluated texts repeat, and a compiled one can make any number of closures.
  set(compile_eval "duk_push_hstring_stridx(thr, DUK_STRIDX_INPUT); /* XXX: copy from caller? */\n\t")
  string(APPEND compile_eval "duk_js_compile(thr, (const duk_uint8_t *) DUK_HSTRING_GET_DATA(h), "
                             "(duk_size_t) DUK_HSTRING_GET_BYTELEN(h), comp_flags);")
  duktape_insert("if (!ktPushCompiledEval(thr, h, comp_flags)) { " "${compile_eval}"
                 " ktKeepCompiledEval(thr, h, comp_flags); }")
  duktape_write(${folder}/duktape.c)
endfunction()
