/* Runs its argument as a script in plain Duktape and prints the value. The global `probe` is a
 * Proxy whose trap, written in C, answers a number. */

#include <duktape.h>
#include <stdio.h>

static duk_ret_t getTrap(duk_context* context) {
  duk_push_int(context, 1);
  return 1;
}

int main(int argc, char** argv) {
  duk_context* context = duk_create_heap_default();
  if (argc != 2 || !context) return 2;

  duk_push_bare_object(context);
  duk_push_bare_object(context);
  duk_push_c_function(context, getTrap, 3);
  duk_put_prop_string(context, -2, "get");
  duk_push_proxy(context, 0);
  duk_put_global_string(context, "probe");

  const int failed = duk_peval_string(context, argv[1]);
  puts(duk_safe_to_string(context, -1));
  duk_destroy_heap(context);
  return failed;
}
