#pragma once

#include <cstdint>

#include "ui/core/Flags.h"

namespace Wexel {

// The ids of properties. A name has the same id in every class that has it.
namespace PropertyID {
inline constexpr int32_t kActive = 'actv';
inline constexpr int32_t kAlignChildren = 'alch';
inline constexpr int32_t kAlignment = 'alin';
inline constexpr int32_t kBounds = 'bnds';
inline constexpr int32_t kCancelElement = 'cncl';
inline constexpr int32_t kCharacters = 'chrs';
inline constexpr int32_t kChecked = 'chkd';
inline constexpr int32_t kChildren = 'chld';
inline constexpr int32_t kColumns = 'cols';
inline constexpr int32_t kCompatibility = 'cmpt';
inline constexpr int32_t kCoreVersion = 'cver';
inline constexpr int32_t kCreationProperties = 'cprp';
inline constexpr int32_t kDefaultElement = 'dflt';
inline constexpr int32_t kEnabled = 'enbl';
inline constexpr int32_t kExpanded = 'expd';
inline constexpr int32_t kExtendedTitle = 'xttl';
inline constexpr int32_t kFrameBounds = 'fbnd';
inline constexpr int32_t kFrameLocation = 'floc';
inline constexpr int32_t kFrameSize = 'fsiz';
inline constexpr int32_t kFrameworkName = 'frmw';
inline constexpr int32_t kGraphics = 'gfx ';
inline constexpr int32_t kHelpTip = 'htip';
inline constexpr int32_t kID = 'id  ';
inline constexpr int32_t kImage = 'imag';
inline constexpr int32_t kIndent = 'indt';
inline constexpr int32_t kIndex = 'indx';
inline constexpr int32_t kItems = 'itms';
inline constexpr int32_t kItemSize = 'itsz';
inline constexpr int32_t kJumpDelta = 'jmpd';
inline constexpr int32_t kJustify = 'jsfy';
inline constexpr int32_t kLayout = 'laot';
inline constexpr int32_t kLocation = 'locn';
inline constexpr int32_t kMargins = 'mrgn';
inline constexpr int32_t kMaximized = 'mxmz';
inline constexpr int32_t kMaximumSize = 'mxsz';
inline constexpr int32_t kMaxValue = 'mxvl';
inline constexpr int32_t kMenu = 'menu';
inline constexpr int32_t kMinimized = 'mnmz';
inline constexpr int32_t kMinimumSize = 'mnsz';
inline constexpr int32_t kMinValue = 'mnvl';
inline constexpr int32_t kModified = 'mdfy';
inline constexpr int32_t kName = 'name';
inline constexpr int32_t kOpacity = 'opcy';
inline constexpr int32_t kOrientation = 'ornt';
inline constexpr int32_t kParent = 'prnt';
inline constexpr int32_t kPreferredSize = 'psiz';
inline constexpr int32_t kPreferredWidths = 'pfws';
inline constexpr int32_t kProxy = 'prxy';
inline constexpr int32_t kSelected = 'sltd';
inline constexpr int32_t kSelection = 'slct';
inline constexpr int32_t kSeparatorAfter = 'sepa';
inline constexpr int32_t kSeparatorBefore = 'sepb';
inline constexpr int32_t kShortcutKey = 'shky';
inline constexpr int32_t kSize = 'size';
inline constexpr int32_t kSpacing = 'spcg';
inline constexpr int32_t kStatusBar = 'stbr';
inline constexpr int32_t kStepDelta = 'stpd';
inline constexpr int32_t kSubItems = 'subi';
inline constexpr int32_t kText = 'text';
inline constexpr int32_t kTextSelection = 'tslc';
inline constexpr int32_t kTitle = 'titl';
inline constexpr int32_t kTitleLayout = 'ttll';
inline constexpr int32_t kTitles = 'ttls';
inline constexpr int32_t kTruncate = 'trnc';
inline constexpr int32_t kType = 'type';
inline constexpr int32_t kValue = 'valu';
inline constexpr int32_t kVersion = 'vers';
inline constexpr int32_t kVisible = 'vsbl';
inline constexpr int32_t kWindow = 'wind';
inline constexpr int32_t kWindowBounds = 'wndb';

// The fields of geometry values.
inline constexpr int32_t kX = 'x   ';
inline constexpr int32_t kY = 'y   ';
inline constexpr int32_t kWidth = 'wdth';
inline constexpr int32_t kHeight = 'hite';
inline constexpr int32_t kLeft = 'left';
inline constexpr int32_t kTop = 'top ';
inline constexpr int32_t kRight = 'rite';
inline constexpr int32_t kBottom = 'botm';
}  // namespace PropertyID

namespace MethodID {
inline constexpr int32_t kAdd = 'add ';
inline constexpr int32_t kAddName = 'adnm';
inline constexpr int32_t kAlert = 'alrt';
inline constexpr int32_t kCenter = 'cntr';
inline constexpr int32_t kClose = 'clos';
inline constexpr int32_t kConfirm = 'cnfm';
inline constexpr int32_t kFind = 'find';
inline constexpr int32_t kFindElement = 'fdel';
inline constexpr int32_t kGetResourceText = 'wglt';
inline constexpr int32_t kHide = 'hide';
inline constexpr int32_t kLayout = 'laot';
inline constexpr int32_t kNotify = 'ntfy';
inline constexpr int32_t kPrompt = 'prmt';
inline constexpr int32_t kRemove = 'remv';
inline constexpr int32_t kRemoveAll = 'rmal';
inline constexpr int32_t kRemoveName = 'rmnm';
inline constexpr int32_t kResize = 'resz';
inline constexpr int32_t kRevealItem = 'rvli';
inline constexpr int32_t kShow = 'show';
inline constexpr int32_t kToSource = '2src';
inline constexpr int32_t kToString = '2str';
inline constexpr int32_t kUpdate = 'updt';
inline constexpr int32_t kValueOf = 'vlof';
}  // namespace MethodID

// What kind of element it is and what it can do.
struct CreationFlagFamily {};
using CreationFlags = Flags<CreationFlagFamily>;

namespace CreationFlag {
inline constexpr CreationFlags kWindow{0x1};
inline constexpr CreationFlags kContainer{0x2};
inline constexpr CreationFlags kControl{0x4};
inline constexpr CreationFlags kShortcutActivates{0x8};  // its shortcut key also clicks it
inline constexpr CreationFlags kList{0x10};
inline constexpr CreationFlags kScrollbar{0x20};
inline constexpr CreationFlags kText{0x40};
inline constexpr CreationFlags kMultiline{0x80};
inline constexpr CreationFlags kMnemonic{0x100};  // "&x" in its text sets its shortcut key
inline constexpr CreationFlags kImage{0x200};
inline constexpr CreationFlags kGraphics{0x400};
inline constexpr CreationFlags kBackground{0x800};  // scripts may set a background colour
inline constexpr CreationFlags kTextSelection{0x1000};
inline constexpr CreationFlags kScrolling{0x2000};
inline constexpr CreationFlags kTakesFocus{0x8000};
inline constexpr CreationFlags kBoolValue{0x10000};
inline constexpr CreationFlags kValueRange{0x20000};
inline constexpr CreationFlags kSlidingValue{0x40000};
inline constexpr CreationFlags kBoundsObject{0x80000};  // stores its bounds, not location and size
inline constexpr CreationFlags kHasReadOnlyProperties{0x100000};
inline constexpr CreationFlags kHasHiddenProperties{0x200000};
inline constexpr CreationFlags kTabCycling{0x400000};  // the focus wraps around inside it
inline constexpr CreationFlags kInHostView{0x800000};  // the host's view owns its size
inline constexpr CreationFlags kTitled{0x1000000};
}  // namespace CreationFlag

// Which creation properties an element was given. From 0x10 on, each class has bits of its own, in
// a family that derives its tag from this one; those are asked of the class.
struct GivenFlagFamily {};
using GivenFlags = Flags<GivenFlagFamily>;

namespace GivenFlag {
inline constexpr GivenFlags kName{0x1};
inline constexpr GivenFlags kStyle{0x2};
inline constexpr GivenFlags kTheme{0x4};
}  // namespace GivenFlag

// What `getAs` of an element understands.
namespace ElementTag {
inline constexpr int32_t kElement = 'M   ';
inline constexpr int32_t kContainer = 'M  !';
inline constexpr int32_t kWidget = 'M  6';
inline constexpr int32_t kNativeHandle = 'M  7';
inline constexpr int32_t kHostInterface = 'M  9';  // the UIElementInterface

// An element of that class answers these with itself.
inline constexpr int32_t kWindow = 'M  "';
inline constexpr int32_t kGroup = 'M  #';
inline constexpr int32_t kPanel = 'M  $';
inline constexpr int32_t kButton = 'M  %';
inline constexpr int32_t kCheckbox = 'M  &';
inline constexpr int32_t kDropDownList = 'M  \'';
inline constexpr int32_t kEditText = 'M  (';
inline constexpr int32_t kPlayer = 'M  )';
inline constexpr int32_t kIconButton = 'M  *';
inline constexpr int32_t kImage = 'M  +';
inline constexpr int32_t kListBox = 'M  ,';
inline constexpr int32_t kListItem = 'M  -';
inline constexpr int32_t kMenu = 'M  .';
inline constexpr int32_t kProgressbar = 'M  /';
inline constexpr int32_t kRadioButton = 'M  0';
inline constexpr int32_t kScrollbar = 'M  1';
inline constexpr int32_t kSlider = 'M  2';
inline constexpr int32_t kStaticText = 'M  3';
inline constexpr int32_t kTreeView = 'M  4';
inline constexpr int32_t kProxyWindow = 'M  8';
}  // namespace ElementTag

// The kinds of trace lines; scripts add them up for `Wexel.enableLogging`.
namespace TraceMask {
inline constexpr int32_t kWarnings = 1;
inline constexpr int32_t kErrors = 2;
inline constexpr int32_t kLifeCycle = 4;
inline constexpr int32_t kPropertyChanges = 8;
inline constexpr int32_t kHandlers = 16;
inline constexpr int32_t kFrameworkEvents = 32;
}  // namespace TraceMask

// Broadcast by the toolkit object when it ends.
inline constexpr int32_t kToolkitTerminating = 'WlXt';

// Sent to the notifier of a host's element type, as DataMessages that carry the element.
inline constexpr int32_t kElementCreated = 'WlCE';
inline constexpr int32_t kElementDestroyed = 'WlDE';

}  // namespace Wexel
