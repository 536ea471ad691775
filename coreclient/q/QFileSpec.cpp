#include "coreclient/q/QFileSpec.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QFileSpec::QFileSpec() : QValue(create(proc::FileSpec::New)) {}

QFileSpec::QFileSpec(const QString& path) : QValue(create(proc::FileSpec::NewFilePath, path)) {}

QFileSpec& QFileSpec::operator=(const QFileSpec& other) {
  call(proc::FileSpec::Assign, *this, other);
  return *this;
}

QString QFileSpec::GetFilePath(bool withPrefix) const {
  return QString(call(proc::FileSpec::GetFilePath, *this, withPrefix));
}

bool QFileSpec::IsDirectory() const { return call(proc::FileSpec::IsDirectory, *this); }

bool QFileSpec::IsEmpty() const { return call(proc::FileSpec::IsEmpty, *this); }

bool QFileSpec::ResolveCreatorAndFileType(const QString& name, int32_t& creator,
                                          int32_t& fileType) const {
  return call(proc::FileSpec::ResolveCreatorAndFileType, *this, name, &creator, &fileType);
}

const char16_t* QFileSpec::GetPathString() const {
  return call(proc::FileSpec::GetPathString, *this);
}

const char16_t* QFileSpec::GetNameString() const {
  return call(proc::FileSpec::GetNameString, *this);
}

}  // namespace orvex::q
