#include "coreclient/q/QImage.h"

#include "coreclient/ProcedureCall.h"
#include "coreclient/q/QString.h"

namespace orvex::q {

QImage::QImage(const QImageSize& size, const QString& mimeType, const void* data, int32_t length)
    : QHandle(call(proc::Image::New, &size, mimeType, data, length)) {}

bool QImage::GetSize(QImageSize& size) const { return call(proc::Image::GetSize, *this, &size); }

QString QImage::GetMimeType() const { return QString(call(proc::Image::GetMimeType, *this)); }

const void* QImage::GetData() const { return call(proc::Image::GetData, *this); }

int32_t QImage::GetDataLength() const { return call(proc::Image::GetDataLength, *this); }

}  // namespace orvex::q
