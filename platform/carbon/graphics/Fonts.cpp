/*
 * Turns family ids, sizes and style bits into QFonts, measures and draws text, and manages style
 * objects. A family id is an index into a list of names that begins with three generic families
 * and grows when an installed one is found by name. An FMFont packs that id with the style bits,
 * and setting kATSUFontTag unpacks it into a style. Style metrics and text drawing both get their
 * font from toQFont, so they agree on it.
 */
#include "platform/carbon/Fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <map>
#include <utility>

#include "platform/carbon/core/Conversions.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/Context.h"
#include "platform/carbon/qt/FontSpec.h"
#include "platform/carbon/qt/Port.h"
#include "platform/lifetime/Forever.h"

namespace {

// The first family ids; those of installed families follow in the order they were asked for.
enum GenericFamily : FMFontFamily { kSans, kSerif, kMonospace };

// Indexed by GenericFamily, as are the first three entries of familyNames().
constexpr QFont::StyleHint kGenericHints[] = {QFont::SansSerif, QFont::Serif, QFont::Monospace};

// These are tried before the installed fonts, so "Arial" gives the generic sans family even where
// Arial is installed.
constexpr std::pair<const char16_t*, GenericFamily> kAliases[] = {
    {u"Lucida Grande", kSans}, {u"Geneva", kSans},           {u"Helvetica", kSans},
    {u"Arial", kSans},         {u"Times", kSerif},           {u"Times New Roman", kSerif},
    {u"Courier", kMonospace},  {u"Courier New", kMonospace}, {u"Monaco", kMonospace},
};

// An FMFont is a family above the bits of a style.
constexpr int kStyleBits = 2;
// These bits must fit into kStyleBits, or a style would spill into the family above it.
constexpr int kStyleMask = kFontStyleBold | kFontStyleItalic;

constexpr int kLargestFontSize = 2048;

// Ids handed out are indexes into this list, so names may only be appended; removing or reordering
// them would change what earlier ids mean.
QStringList& familyNames() {
  static QStringList names = {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"};
  return names;
}

bool isFamily(FMFontFamily family) { return family >= 0 && family < familyNames().size(); }

template <typename Value, typename Apply>
OSStatus withValue(const ATSUAttribute& attribute, Apply apply) {
  // The size is the only check before the untyped value is read as a Value, so it has to come
  // first.
  if (attribute.size != sizeof(Value)) return kATSUInvalidAttributeSizeErr;
  apply(*static_cast<const Value*>(attribute.value));
  return noErr;
}

OSStatus setAttribute(OpaqueATSUStyle& style, const ATSUAttribute& attribute) {
  carbon::FontSpec& font = style.font;
  const auto setStyleBit = [&](int16_t bit) {
    return withValue<bool>(attribute, [&](bool on) {
      // Changes one bit only, so turning bold off leaves italic as it was.
      font.style = static_cast<int16_t>(on ? font.style | bit : font.style & ~bit);
    });
  };
  switch (attribute.tag) {
    case kATSUQDBoldfaceTag: return setStyleBit(kFontStyleBold);
    case kATSUQDItalicTag: return setStyleBit(kFontStyleItalic);
    case kATSUFontTag:
      return withValue<FMFont>(attribute, [&](FMFont value) {
        // Replaces the style as well as the family: bold set by an earlier attribute is lost
        // unless the FMFont carries it too.
        font.family = static_cast<FMFontFamily>(value >> kStyleBits);
        font.style = static_cast<int16_t>(value & kStyleMask);
      });
    case kATSUSizeTag:
      // Whole sizes only, or text would not be drawn as wide as it is measured.
      return withValue<Fixed>(attribute, [&](Fixed value) {
        // A size of 12.4 becomes 12, and 12.5 becomes 13. The upper limit also keeps the number
        // within int16_t; zero and negative sizes pass, and toQFont puts the default in their
        // place.
        font.size = static_cast<int16_t>(std::min(qRound(value / kFixedOne), kLargestFontSize));
      });
    case kATSURGBAlphaColorTag:
      return withValue<ATSURGBAlphaColor>(attribute, [&](const ATSURGBAlphaColor& color) {
        style.color = carbon::colorFromComponents(color.red, color.green, color.blue, color.alpha);
      });
    default: return kATSUInvalidAttributeTagErr;
  }
}

}  // namespace

QFont carbon::toQFont(const FontSpec& spec) {
  startUp();
  // Settled before the lookup, so that specs meaning the same font share one entry: an unknown
  // family becomes the sans one, a size of 5000 becomes 2048, and style bits other than bold and
  // italic are dropped.
  const FontSpec resolved{
      .family = isFamily(spec.family) ? spec.family : FMFontFamily{kSans},
      .size = spec.size > 0 ? std::min<int16_t>(spec.size, kLargestFontSize) : FontSpec().size,
      .style = static_cast<int16_t>(spec.style & kStyleMask),
  };

  // Controls ask for their font at every measure and paint. A QFont that has been used knows its
  // font files already, where a new one looks them up again, so each font is made once. Never
  // destroyed: fonts must not outlive the application object.
  constexpr size_t kKeptFonts = 64;
  static lifetime::Forever<std::map<FontSpec, QFont>> madeFonts;
  auto& made = *madeFonts;
  if (const auto found = made.find(resolved); found != made.end()) return found->second;

  QFont font(familyNames().at(resolved.family));
  // The hint guides Qt's substitute when the named family is not installed. Only the generic ids
  // have one; a later id would index past the table.
  if (resolved.family <= kMonospace) font.setStyleHint(kGenericHints[resolved.family]);
  font.setPixelSize(resolved.size);
  font.setBold(resolved.style & kFontStyleBold);
  font.setItalic(resolved.style & kFontStyleItalic);
  // A 65th distinct font empties the whole cache instead of pushing out one entry. Fonts already
  // handed out are copies and stay valid.
  if (made.size() == kKeptFonts) made.clear();
  made.emplace(resolved, font);
  return font;
}

// A field counts only if its flag is set; otherwise the default of FontSpec stands.
QFont carbon::toQFont(const ControlFontStyleRec& record) {
  FontSpec spec;
  if (record.flags & kControlUseFontMask) spec.family = record.font;
  if (record.flags & kControlUseSizeMask) spec.size = record.size;
  if (record.flags & kControlUseFaceMask) spec.style = record.style;
  return toQFont(spec);
}

QString carbon::withPlainLineBreaks(QString text) {
  // The pair must go first, or "\r\n" would end as two line breaks.
  return text.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
}

QSize carbon::measureText(const QFont& font, const QString& text, std::optional<int> wrapWidth) {
  // Empty text has no height either, not that of one line.
  if (text.isEmpty()) return {0, 0};
  const QFontMetricsF metrics(font);
  // Tabs and line breaks are not printable, so text holding them goes through the layout below, as
  // does wrapped text. The rest needs only its advance and the height of one line.
  const bool isPlainLine =
      !wrapWidth && std::ranges::none_of(text, [](QChar unit) { return !unit.isPrint(); });
  if (isPlainLine) return {qCeil(metrics.horizontalAdvance(text)), qCeil(metrics.height())};

  const int flags = Qt::TextDontClip | Qt::TextExpandTabs | (wrapWidth ? Qt::TextWordWrap : 0);
  // The room is only a starting point, as TextDontClip lets the text outgrow it. Its width matters
  // just for wrapping, where zero or a negative width is raised to 1.
  const QRectF room(0, 0, std::max(1, wrapWidth.value_or(1)), 1);
  const QRectF used = metrics.boundingRect(room, flags, withPlainLineBreaks(text));
  // Rounded up so that the text fits: 40.2 becomes 41.
  return {qCeil(used.width()), qCeil(used.height())};
}

ATSFontFamilyRef ATSFontFamilyFindFromName(CFStringRef name) {
  const QString wanted = carbon::toQt(name);
  const auto isWanted = [&](QStringView candidate) {
    return candidate.compare(wanted, Qt::CaseInsensitive) == 0;
  };
  for (const auto& [alias, family] : kAliases) {
    if (isWanted(alias)) return family;
  }

  carbon::startUp();
  const QStringList installed = QFontDatabase::families();
  const auto match = std::ranges::find_if(installed, isWanted);
  if (match == installed.end()) return kATSFontFamilyRefUnknown;
  // The installed spelling is what gets stored, so names that differ only in case share an id. The
  // first family added gets id 3, and asking again finds the same index.
  if (!familyNames().contains(*match)) familyNames().append(*match);
  return static_cast<ATSFontFamilyRef>(familyNames().indexOf(*match));
}

// Both references carry the same number and nothing is checked here; isFamily() tests the range
// where the id is used.
FMFontFamily FMGetFontFamilyFromATSFontFamilyRef(ATSFontFamilyRef family) {
  return static_cast<FMFontFamily>(family);
}

OSStatus FMGetFontFromFontFamilyInstance(FMFontFamily family, int16_t style, FMFont* font) {
  // Family 2 becomes 2 << 2 = 8, with the style bits below it.
  if (!isFamily(family)) return kFMInvalidFontFamilyErr;
  *font = (family << kStyleBits) | (style & kStyleMask);
  return noErr;
}

OSStatus ATSUCreateStyle(ATSUStyle* style) {
  *style = new OpaqueATSUStyle;
  return noErr;
}

OSStatus ATSUCreateAndCopyStyle(ATSUStyle original, ATSUStyle* copy) {
  if (!original) return paramErr;
  *copy = new OpaqueATSUStyle(*original);
  return noErr;
}

// Frees what either of the two create calls above allocated; the style must not be used
// afterwards.
OSStatus ATSUDisposeStyle(ATSUStyle style) {
  if (!style) return paramErr;
  delete style;
  return noErr;
}

OSStatus ATSUSetAttributes(ATSUStyle style, std::span<const ATSUAttribute> attributes) {
  if (!style) return paramErr;
  for (const ATSUAttribute& attribute : attributes) {
    // Attributes apply in order, and the first bad one ends the call with the earlier ones still
    // in effect.
    if (const OSStatus status = setAttribute(*style, attribute)) return status;
  }
  return noErr;
}

OSStatus ATSUGetAttribute(ATSUStyle style, ATSUAttributeTag tag, Fixed* value) {
  if (!style) return paramErr;
  const QFontMetricsF metrics(carbon::toQFont(style->font));
  const int ascent = qRound(metrics.ascent());
  int points = 0;
  switch (tag) {
    case kATSUAscentTag: points = ascent; break;
    // The descent is what the rounded ascent leaves of the rounded-up height, so the two add up to
    // the line height that measureText gives. An ascent of 11.6 and a height of 14.3 give 12 and
    // 3, together 15.
    case kATSUDescentTag: points = qCeil(metrics.height()) - ascent; break;
    case kATSULeadingTag: points = std::max(0, qRound(metrics.leading())); break;
    default: return kATSUInvalidAttributeTagErr;
  }
  *value = points * static_cast<Fixed>(kFixedOne);
  return noErr;
}

OSStatus TXNInitTextension() {
  static bool initialized = false;
  // Only the first call in the process answers noErr.
  return std::exchange(initialized, true) ? kTXNAlreadyInitializedErr : noErr;
}

OSStatus TXNDrawUnicodeTextBox(const UniChar* text, size_t length, const QDRect* box,
                               ATSUStyle style, CGContextRef context) {
  if (!style || !context) return paramErr;
  QPainter& painter = context->painter();
  const carbon::PainterScope scope(painter);
  // Lets the box count downwards from the port's top: in a port 300 high, a box top of 20 lands at
  // 280 in the context's coordinates.
  carbon::flipVertically(painter, 0, carbon::currentPort().portSize().height());
  painter.setFont(carbon::toQFont(style->font));
  painter.setPen(style->color);
  // Only the box's left and top count: text runs past the 1 by 1 rectangle without wrapping or
  // clipping. AlignAbsolute keeps right-to-left text at the left edge as well.
  painter.drawText(QRectF(box->left, box->top, 1, 1),
                   Qt::AlignLeft | Qt::AlignAbsolute | Qt::TextDontClip | Qt::TextExpandTabs,
                   carbon::withPlainLineBreaks(QStringView(text, text + length).toString()));
  return noErr;
}
