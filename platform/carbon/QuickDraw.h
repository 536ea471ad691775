#pragma once

// Graphics ports. Every window has one; a port without pixels is current when no other is, so that
// text can be measured at any time.

#include "platform/carbon/Types.h"

// Null stands for the port without pixels, in every call.
void GetPort(CGrafPtr* port);
void SetPort(CGrafPtr port);

QDRect* GetPortBounds(CGrafPtr port, QDRect* bounds);
int16_t GetPortPixelDepth(CGrafPtr port);
bool IsPortColor(CGrafPtr port);

// The font of the current port, which GetThemeTextDimensions measures with.
void TextFont(int16_t family);
void TextSize(int16_t size);
void TextFace(int16_t style);
int16_t GetPortTextFont(CGrafPtr port);
int16_t GetPortTextSize(CGrafPtr port);
int16_t GetPortTextFace(CGrafPtr port);

// The text colour of the current port. A control's colour proc sets it for the control's title.
void RGBForeColor(const RGBColor* color);

// A context on the port's pixels, with the origin at the bottom left and y growing upwards.
OSStatus QDBeginCGContext(CGrafPtr port, CGContextRef* context);
OSStatus QDEndCGContext(CGrafPtr port, CGContextRef* context);
