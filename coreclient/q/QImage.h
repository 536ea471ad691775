#pragma once

#include "coreclient/q/QBase.h"

namespace orvex::q {

// An encoded picture with its size and type.
class QImage : public QHandle<QCImage> {
 public:
  using QHandle::QHandle;
  QImage(const QImageSize& size, const QString& mimeType, const void* data, int32_t length);

  bool GetSize(QImageSize& size) const;
  QString GetMimeType() const;

  // The bytes stay the image's.
  const void* GetData() const;
  int32_t GetDataLength() const;
};

}  // namespace orvex::q
