#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// The path of a file or folder on this machine.
class QFileSpec : public QValue<QCFileSpec> {
 public:
  using QValue::QValue;
  QFileSpec();
  explicit QFileSpec(const QString& path);
  QFileSpec(const QFileSpec&) = default;
  // Copies the contents into the object that this handle holds.
  QFileSpec& operator=(const QFileSpec& other);

  QString GetFilePath(bool withPrefix) const;
  bool IsDirectory() const;
  bool IsEmpty() const;
  bool ResolveCreatorAndFileType(const QString& name, int32_t& creator, int32_t& fileType) const;

  // These texts are valid while the core's object lives unchanged.
  const char16_t* GetPathString() const;
  const char16_t* GetNameString() const;
};

}  // namespace orvex::q
