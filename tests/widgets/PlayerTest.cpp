// The media player over the player view of a host's widget library.

#include <fstream>

#include "Host.h"
#include "SwivoPlayerView.h"
#include "platform/ktcore/FileSpec.h"
#include "ui/elements/player/PlayerCall.h"

namespace Wexel {
namespace {

// The movie of these tests: "echo" answers its argument, "answer" answers the text it is given,
// and "ask" makes the movie call the script with the request it is given.
String playTestMovie(HIViewRef player, const String& request) {
  // A request without arguments is written without their element, which the reader demands.
  if (!request.contains(u"<arguments>")) return {};
  PlayerCall call(request, true);
  const Array arguments = call.getArguments();
  // The argument has been read from XML into a value and is written out again, so an echo tests
  // both directions of the conversion.
  if (call.getFunctionName() == "echo") return PlayerCall(arguments[0]).toXML();
  // The text goes back untouched, which lets a test answer with XML that the writer would never
  // produce.
  if (call.getFunctionName() == "answer") return arguments[0].getString();
  if (call.getFunctionName() == "ask") {
    return SwivoPlayerView::callScript(player, arguments[0].getString());
  }
  return {};
}

// Each simple value is written with its type, so that the number 3 and the string "3" stay
// distinct in a comparison. The test for null comes before the loop because typeof null is
// 'object'. errorOf gives 0 when the body runs through.
constexpr char kDescribe[] =
    "function describe(value) {"
    "  if (Array.isArray(value)) return '[' + value.map(describe).join() + ']';"
    "  if (value === null || typeof value !== 'object') return typeof value + ':' + value;"
    "  var names = [];"
    "  for (var name in value) names.push(name + '=' + describe(value[name]));"
    "  return '{' + names.join() + '}';"
    "}"
    "function errorOf(body) { try { body(); return 0; } catch (e) { return e.number; } }";

class Player : public Host, public testing::WithParamInterface<bool> {
 protected:
  // Offers the player, whose calls come as events or through the callback.
  void startWithPlayer(bool asEvents = true) {
    // The suite is filled before start, whose callback hands out its address. It is a member of
    // the fixture, so the release callback has nothing to free.
    SwivoPlayerView::offer(suite, asEvents);
    SwivoPlayerView::setMovie(playTestMovie);
    start({.acquireWidgetLibrary = [](void* host) -> const RYX_Suite* {
             return &static_cast<Player*>(host)->suite;
           },
           .releaseWidgetLibrary = [](const RYX_Suite*, void*) {}});
    run(kDescribe);
  }

  // Of the element that the script calls `name`.
  UIWidget& widgetOf(const char* name) {
    Variant element;
    EXPECT_EQ(KtCore::kOk, engine->getGlobalObject().getByName(name, element));
    UIWidget* widget = toElement(element) ? toElement(element)->getWidget() : nullptr;
    // Throwing with the name stops a test at the failed lookup, where a null widget would be
    // dereferenced later.
    if (!widget) throw RuntimeError(kInternalError, name);
    return *widget;
  }
  HIViewRef viewOf(const char* name) {
    return static_cast<HIViewRef>(widgetOf(name).getNativeHandle());
  }

  RYX_Suite suite{};
};

TEST_P(Player, CarriesCallsBothWays) {
  startWithPlayer(GetParam());
  // The values include characters that XML has to escape, in a string as well as in a property
  // name, along with empty and nested containers.
  run("var w = new Window('palette'), p = w.add('swivoplayer'); w.show();"
      "var sent = [1, -2.5, 'a&b<c>\"d', [true, false, null, [[]]],"
      "            {x: {y: [3, 'z']}, e: {}, 'q\"&<': 0}];");
  // The echo is a new array, so the descriptions are compared and not the objects.
  EXPECT_EQ(run("describe(p.invokePlayerFunction('echo', sent)) === describe(sent)"), "true");
  // This is 2 to the power of 32 plus a half, which fits no 32-bit integer and would lose its
  // fraction in a wider one.
  EXPECT_EQ(run("describe(p.invokePlayerFunction('echo', 4294967296.5))"), "number:4294967296.5");
  EXPECT_EQ(run("describe(p.invokePlayerFunction('echo', [NaN, -Infinity, 1e12]))"),
            "[number:NaN,number:-Infinity,number:1000000000000]");
  // Without arguments the movie answers with an empty text, which the script sees as undefined.
  EXPECT_EQ(run("describe(p.invokePlayerFunction('silent'))"), "undefined:undefined");

  // The movie calls a handler of the script's, while the script's call to it runs or on its own.
  run("p.onCue = function (a, b) { return {sum: a + b, both: [a, b]}; };"
      "p.onQuiet = function () {}; p.onFail = function () { throw new Error('no'); };");
  // The arguments keep their types: a is the number 2 and b the string "3", so a + b joins them to
  // "23". In the answer an array is written as properties whose ids are its indexes.
  const String cue =
      "<invoke name=\"onCue\" returntype=\"xml\"><arguments><number>2</number>"
      "<string>3</string></arguments></invoke>";
  EXPECT_EQ(SwivoPlayerView::callScript(viewOf("p"), cue),
            "<object><property id=\"sum\"><string>23</string></property><property id=\"both\">"
            "<array><property id=\"0\"><number>2</number></property><property id=\"1\"><string>3"
            "</string></property></array></property></object>");
  define("cue", cue);
  // Here the calls nest: the script calls the movie, which calls onCue before it has answered, and
  // the handler's result travels back through both.
  EXPECT_EQ(run("describe(p.invokePlayerFunction('ask', cue))"),
            "{sum=string:23,both=[number:2,string:3]}");

  // Nothing else of the element is the movie's to call.
  for (const char* name : {"onQuiet", "onFail", "hide", "loadMovie", "onMissing", "window"}) {
    // The handlers that return nothing or throw answer with an empty text too, just like methods,
    // properties and unknown names.
    const String call =
        String::print("<invoke name=\"%s\" returntype=\"xml\"><arguments/></invoke>", name);
    EXPECT_EQ(SwivoPlayerView::callScript(viewOf("p"), call), "") << name;
  }
  // The call to hide had no effect, or the player would be invisible now.
  EXPECT_EQ(run("p.visible"), "true");
  EXPECT_EQ(SwivoPlayerView::callScript(viewOf("p"), "<invoke name=\"onCue\"/>"), "");
}

INSTANTIATE_TEST_SUITE_P(AsEventsOrCallbacks, Player, testing::Bool());

TEST_F(Player, RefusesAnswersOfTheWrongShape) {
  startWithPlayer();
  run("var w = new Window('palette'), p = w.add('swivoplayer'); w.show();"
      "function answer(xml) { return p.invokePlayerFunction('answer', xml); }"
      "var deep = ''; for (var i = 0; i < 300; ++i) deep = '<array><property id=\"0\">' + deep;"
      "deep += '<null/>'; for (i = 0; i < 300; ++i) deep += '</property></array>';");
  // The second text is either the description of the value or the number of the error. Index 2
  // alone makes an array of three with two undefined places in front. Text that is not one
  // complete XML element gives 8, while readable XML of the wrong shape mostly gives 25.
  const std::pair<const char*, const char*> kAnswers[] = {
      {"<array><property id='2'><true/></property></array>",
       "[undefined:undefined,undefined:undefined,boolean:true]"},
      {"<object><property id='a&amp;b'><number>7</number></property></object>", "{a&b=number:7}"},
      {"<string></string>", "string:"},
      {"<invoke name='f'><arguments/></invoke>", "25"},
      {"<text>x</text>", "25"},
      {"<date>2020</date>", "-36"},
      {"<array><item id='0'><true/></item></array>", "25"},
      {"<array><property><true/></property></array>", "25"},
      {"<array><property id='0'>text</property></array>", "25"},
      {"<array><property id='-1'><true/></property></array>", "25"},
      {"<array><property id='1.5'><true/></property></array>", "25"},
      {"<array><property id='1048576'><true/></property></array>", "25"},
      {"<string>unclosed", "8"},
      {"<a/><b/>", "8"},
  };
  for (const auto& [xml, expected] : kAnswers) {
    define("xml", xml);
    // got is assigned only if the answer was accepted; otherwise errorOf returns a nonzero number,
    // which is shown instead.
    EXPECT_EQ(run("var n = errorOf(function () { got = describe(answer(xml)); }); n ? n : got"),
              expected)
        << xml;
  }
  // The answer is well formed but 300 arrays deep, and nesting of that depth is refused with an
  // ordinary error.
  EXPECT_EQ(run("errorOf(function () { answer(deep); })"), "25");
  EXPECT_EQ(run("errorOf(function () { p.invokePlayerFunction(); })"), "20");
}

TEST_F(Player, RefusesToSendWhatHasNoForm) {
  startWithPlayer();
  run("var w = new Window('palette'), p = w.add('swivoplayer'); w.show();"
      "var loop = [1]; loop.push(loop); var deep = []; for (var i = 0; i < 300; ++i) deep = "
      "[deep];");
  // A list that contains itself and one nested 300 deep fail with the same error as an element, a
  // function and a date. The error is raised for the script's call, so no endless conversion takes
  // place.
  for (const char* value : {"loop", "deep", "p", "function () {}", "new Date()"}) {
    EXPECT_EQ(
        run(String::print("errorOf(function () { p.invokePlayerFunction('echo', %s); })", value)
                .utf8()
                .c_str()),
        "19")
        << value;
  }
}

TEST_F(Player, LoadsLocalFilesByTheirPathAndWebAddressesAsTheyAre) {
  std::ofstream("movie.swf") << "movie";
  // The expected path is resolved here because the player is given the full path even when the
  // script names the file relatively.
  const String movie = KtCore::FileSpec("movie.swf").getResolvedPath();
  startWithPlayer();
  define("movie", movie);
  // The scheme is recognized in capitals, and the address is passed on exactly as written.
  run("var w = new Window('palette'), p = w.add('swivoplayer', undefined, "
      "'HTTPS://example.org/m')");
  EXPECT_EQ(SwivoPlayerView::getLoadedPath(viewOf("p")), "HTTPS://example.org/m");
  EXPECT_EQ(run("errorOf(function () { w.add('swivoplayer', undefined, 'missing.swf'); })"), "48");

  // A folder such as '.' counts as a missing file, while undefined fails as a bad call with a code
  // of its own.
  const std::pair<const char*, const char*> kSources[] = {
      {"'file://' + movie", "0"}, {"'movie.swf'", "0"},           {"new File('movie.swf')", "0"},
      {"'missing.swf'", "48"},    {"'file://missing.swf'", "48"}, {"'.'", "48"},
      {"undefined", "20"},
  };
  for (const auto& [source, code] : kSources) {
    // Each round starts from a known web address, so a refused source can be told by that address
    // still being loaded.
    run("p.loadMovie('http://example.org/other')");
    EXPECT_EQ(
        run(String::print("errorOf(function () { p.loadMovie(%s); })", source).utf8().c_str()),
        code)
        << source;
    // The code is compared through a string_view because comparing two char pointers would compare
    // addresses. All accepted forms lead to the same resolved path.
    EXPECT_EQ(SwivoPlayerView::getLoadedPath(viewOf("p")),
              String(code == std::string_view("0") ? movie : String("http://example.org/other")))
        << source;
  }
}

TEST_F(Player, ShowsWhatItWasGiven) {
  startWithPlayer();
  run("var w = new Window('palette'), p = w.add('swivoplayer', [0, 0, 300, 30]); w.show()");
  const WindowRef window = HIViewGetWindow(viewOf("p"));
  const auto ink = [&] { return robot::countPixels(window, CGRectMake(0, 0, 400, 100), 0, 128); };
  // The count before loading is the baseline, so whatever the window draws by itself does not pass
  // for the movie.
  const int empty = ink();
  run("p.loadMovie('https://example.org/movies/one.swf')");
  EXPECT_GT(ink(), empty + 50);
}

TEST_F(Player, TakesTheSizeTheMovieAsksFor) {
  startWithPlayer();
  run("var w = new Window('palette'), p = w.add('swivoplayer'); w.show();");
  UIWidget& player = widgetOf("p");
  // The size before any request is kept, as it must come back once a request is void.
  const Size own = player.getPreferredSize();
  SwivoPlayerView::requestSize(viewOf("p"), 320.9f, 240);
  // The fraction of 320.9 is dropped, not rounded up.
  EXPECT_EQ(player.getPreferredSize(), (Size{320, 240}));
  run("p.title = 'Movie:'");
  // A title takes its room beside the movie, so the width grows and the height stays at 240.
  EXPECT_GT(player.getPreferredSize().width, 320);
  EXPECT_EQ(player.getPreferredSize().height, 240);

  // Sides are held to what a size can say, and either side 0 is no request.
  run("p.title = ''");
  // A width of 3e10 is beyond a 32-bit integer and is held to INT32_MAX. In the next request -5 is
  // held to 0, which makes the whole request void despite its huge height.
  SwivoPlayerView::requestSize(viewOf("p"), 3e10f, 5);
  EXPECT_EQ(player.getPreferredSize(), (Size{INT32_MAX, 5}));
  SwivoPlayerView::requestSize(viewOf("p"), -5, 3e10f);
  EXPECT_EQ(player.getPreferredSize(), own);
}

TEST_F(Player, KeepsTabsInThePlayerOnlyWhenLetTo) {
  startWithPlayer();
  run("var w = new Window('palette'), field = w.add('edittext'), p = w.add('swivoplayer'),"
      "    q = w.add('swivoplayer', undefined, undefined, {letPlayerHandleTabs: true}); w.show()");
  const WindowRef window = HIViewGetWindow(viewOf("p"));
  // Tab leaves p for the element after or before it, while q, created with letPlayerHandleTabs,
  // keeps the focus in both directions. Each row activates its own starting element, so the rows
  // do not depend on each other.
  const std::tuple<const char*, const char*, const char*> kMoves[] = {
      {"p", "Tab", "q"}, {"p", "Shift+Tab", "field"}, {"q", "Tab", "q"}, {"q", "Shift+Tab", "q"}};
  for (const auto& [from, key, to] : kMoves) {
    run(String::print("%s.active = true", from).utf8().c_str());
    robot::pressKey(window, key);
    robot::settle();
    EXPECT_EQ(run(String::print("%s.active", to).utf8().c_str()), "true") << from << " " << key;
  }
}

TEST_F(Player, AllowsOneAdvancedPlayerAtATime) {
  startWithPlayer();
  run("var w = new Window('palette'), v = new Window('palette'), advanced = {advancedFeatures: "
      "true};"
      "var first = w.add('swivoplayer', undefined, undefined, advanced);");
  const char* addAdvanced =
      "errorOf(function () { v.add('swivoplayer', undefined, undefined, advanced); })";
  // The limit holds across windows: the first advanced player is in w, the refused one was meant
  // for v. A player without advanced features is still allowed.
  EXPECT_EQ(run(addAdvanced), "519");
  EXPECT_EQ(run("errorOf(function () { v.add('swivoplayer'); })"), "0");
  // The player leaves its window and the script drops its reference, after which another advanced
  // one can be made.
  run("w.remove(first); first = null");
  EXPECT_EQ(run(addAdvanced), "0");
}

TEST_F(Player, IsNoTypeOfAHostWithoutAWidgetLibrary) {
  // This start passes no callback for a widget library, so the script gets an error when it asks
  // for the player.
  start();
  EXPECT_EQ(run("var w = new Window('palette');"
                "try { w.add('swivoplayer'); 0 } catch (e) { e.number }"),
            "512");
}

}  // namespace
}  // namespace Wexel
