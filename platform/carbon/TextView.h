#pragma once

// A view that shows and edits text in one style, and the scroll view that goes around it.
//
// Offsets count UTF-16 units. CR and CRLF are stored as LF. The user's edits arrive as text-input
// events, or as the commands kHICommandCut and kHICommandPaste, so a handler on the view sees them
// all; keys with the command modifier only ever move or select.

#include <string>
#include <string_view>

#include "platform/carbon/CoreGraphics.h"
#include "platform/carbon/Fonts.h"

// --- The text view -------------------------------------------------------------------------------

// The caret and the selection show only while the view has the focus.
using TXNFrameOptions = uint32_t;
enum : TXNFrameOptions {
  kTXNReadOnlyMask = 1 << 5,  // The view only displays: it takes no clicks and no focus.
  kTXNAlwaysWrapAtViewEdgeMask = 1 << 11,
  kTXNSingleLineOnlyMask = 1 << 14,
};

// Names the text engine of a view, and is as long-lived.
using TXNObject = struct OpaqueTXNObject*;

OSStatus HITextViewCreate(TXNFrameOptions options, HIViewRef* view);
TXNObject HITextViewGetTXNObject(HIViewRef view);
OSStatus HITextViewSetBackgroundColor(HIViewRef view, CGColorRef color);

constexpr OSStatus kTXNDisabledFunctionalityErr = -22018;

// --- Settings ------------------------------------------------------------------------------------

enum TXNJustification : int32_t {
  kTXNFlushDefault = 0,
  kTXNFlushLeft = 1,
  kTXNFlushRight = 2,
  kTXNCenter = 4,
};

enum TXNPrivileges : int32_t {
  kTXNReadWrite = 0,
  kTXNReadOnly = 1,  // Holds for the calls below as for the user.
};

enum TXNControlTag : OSType {
  kTXNJustificationTag = 'just',  // A TXNJustification.
  kTXNIOPrivilegesTag = 'iopv',   // A TXNPrivileges.
  kTXNMarginsTag = 'marg',        // Points of room at the left and at the right.
};

OSStatus TXNSetTXNObjectControls(TXNObject text, TXNControlTag tag, int32_t value);

// Shows `echo` for every unit of the text, which can then be neither copied nor cut.
OSStatus TXNEchoMode(TXNObject text, UniChar echo);

// Gives the whole text the font and the colour of `style`.
OSStatus TXNSetTypeAttributes(TXNObject text, ATSUStyle style);

// --- Text and selection --------------------------------------------------------------------------

// Offsets past the end of the text stand for its end.
using TXNOffset = uint32_t;
constexpr TXNOffset kTXNStartOffset = 0;
constexpr TXNOffset kTXNEndOffset = 0x7fffffff;

OSStatus TXNGetData(TXNObject text, std::u16string* data);
OSStatus TXNSetData(TXNObject text, std::u16string_view data);

void TXNGetSelection(TXNObject text, TXNOffset* start, TXNOffset* end);
OSStatus TXNSetSelection(TXNObject text, TXNOffset start, TXNOffset end);

// Marks the view for display and, with `scroll`, brings the caret into view.
void TXNShowSelection(TXNObject text, bool scroll);

// The number of changes of the text, by the user or by a call, since the count was cleared.
OSStatus TXNGetCountForActionType(TXNObject text, uint32_t* count);
OSStatus TXNClearCountForActionType(TXNObject text);

// --- The clipboard -------------------------------------------------------------------------------

OSStatus TXNCopy(TXNObject text);
OSStatus TXNCut(TXNObject text);
OSStatus TXNPaste(TXNObject text);
bool TXNIsScrapPastable();

// --- The scroll view -----------------------------------------------------------------------------

enum HIScrollViewOptions {
  kHIScrollViewOptionsVertScroll = 1,
  kHIScrollViewOptionsHorizScroll = 2,
};

// Has a scroll bar along its right or its bottom edge, which scrolls the text view that is put into
// it. Placing that view beside the bar is up to the caller.
OSStatus HIScrollViewCreate(HIScrollViewOptions options, HIViewRef* view);

// Makes a scroll view look at its content again. A text view sends it by itself.
constexpr OSType kEventClassScrollable = 'scrl';
constexpr uint32_t kEventScrollableInfoChanged = 2;
