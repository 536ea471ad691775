#pragma once

#include <cstdint>

#include "platform/ktcore/String.h"

namespace KtScript {

// Numbers for the names of files and functions, which debuggers and the profiler hand out in
// place of the names. A symbol stays valid for the life of the process; 0 stands for no name.
// Callable from any thread.
namespace DataPool {

int32_t getSymbol(const KtCore::String& text);
KtCore::String getText(int32_t symbol);  // empty for 0 or an unknown symbol

}  // namespace DataPool
}  // namespace KtScript
