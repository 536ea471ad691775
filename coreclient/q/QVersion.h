#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// One stored version of a file.
class QVersion : public QHandle<QCVersion> {
 public:
  using QHandle::QHandle;

  int32_t GetVersion() const;
  bool IsHeadVersion() const;
  QString GetComment() const;
  QString GetUserId() const;
  QString GetUserName() const;
  QString GetUserDisplayName() const;
  QAttributeList GetVersionMetadata() const;

  // Where the version was last previewed; false when it was not.
  bool GetDownloadedSpec(QFileSpec& spec) const;
};

}  // namespace orvex::q
