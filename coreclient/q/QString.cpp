#include "coreclient/q/QString.h"

#include "coreclient/ProcedureCall.h"

namespace orvex::q {

QString::QString() : QValue(create(proc::String::New)) {}

QString::QString(const char* text, int32_t encoding)
    : QValue(create(proc::String::NewString, text, encoding)) {}

QString::QString(const char16_t* text) : QValue(create(proc::String::NewUniString, text)) {}

const char16_t* QString::GetUniString() const { return call(proc::String::GetUniString, *this); }

}  // namespace orvex::q
