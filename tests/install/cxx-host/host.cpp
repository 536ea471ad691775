// Evaluates its argument in an engine of its own, beside the SDK's, and prints the value.

#include <cstdio>

#include "every_header.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  MVHandle* sdk = InitializeSDK(nullptr, nullptr, 0);
  KtCore::Variant value;
  const bool evaluated =
      sdk && KtScript::Engine::createEngine()->evaluate(KtCore::String(argv[1]), &value);
  if (evaluated) std::printf("%g\n", value.getDouble());
  TerminateSDK(sdk);
  Cleanup();
  Shutdown();
  return evaluated ? 0 : 1;
}
