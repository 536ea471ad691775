#include "coreclient/q/QCustomScript.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QCustomScript::QCustomScript(const QString& mimeType, const char* text, int32_t length)
    : QHandle(call(proc::CustomScript::New, mimeType, text, length)) {}

QString QCustomScript::GetMimeType() const {
  return QString(call(proc::CustomScript::GetMimeType, *this));
}

const char* QCustomScript::GetData() const { return call(proc::CustomScript::GetData, *this); }

int32_t QCustomScript::GetLength() const { return call(proc::CustomScript::GetLength, *this); }

}  // namespace orvex::q
