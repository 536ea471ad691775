/*
 * Declares conversions of images and icons to Qt's types, and transformation of images.
 */
#pragma once

#include <QIcon>
#include <QImage>

#include "platform/carbon/Icons.h"

namespace carbon {

const QImage& toQImage(CGImageRef image);
QIcon toQIcon(IconRef icon);
QImage transformed(const QImage& image, HITransform transform);

}  // namespace carbon
