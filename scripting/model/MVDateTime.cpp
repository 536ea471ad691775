// An instant, which a script can make from a Date.

#include <cmath>

#include "platform/ktcore/ScriptObject.h"
#include "platform/ktscript/Engine.h"
#include "scripting/model/ValueClasses.h"
#include "scripting/model/binding/Members.h"

namespace MVScripting {

using namespace orvex::q;

namespace {

constexpr double kMillisecondsPerSecond = 1000;
// The farthest a script Date reaches either side of 1970: a hundred million days.
constexpr double kLatestDate = 8.64e15;

// The core counts from the start of 2001.
constexpr double kCFAbsoluteTimeIntervalSince1970 = 978307200;

// Takes any object whose valueOf answers milliseconds since 1970. Others change nothing, and so
// does a number that no Date can hold.
void fromDate(QDateTime& instant, KtCore::ScriptObject* date) {
  KtScript::Engine* engine = date->getEngine();
  if (!engine) return;

  Variant value;
  if (!engine->callMethod(date, "valueOf", {}, &value)) {
    engine->clearErrors();
    return;
  }
  const double milliseconds = value.getDouble();
  if (!(std::abs(milliseconds) <= kLatestDate)) return;
  instant = QDateTime(milliseconds / kMillisecondsPerSecond - kCFAbsoluteTimeIntervalSince1970);
}

}  // namespace

const PropertyTable gDateTimeProperties = {
    {.constructor = "MVDateTime", .whenEmpty = WhenEmpty::kProceed},
    {
        constructor(fromDate, {"date"}),
        property(0, "ISO8601", &QDateTime::GetISO8601),
        property(1, "dateString", &QDateTime::GetDateString),
    }};

}  // namespace MVScripting
