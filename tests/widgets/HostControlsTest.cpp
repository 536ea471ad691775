// Controls over a host's own views and pictures, and under its menus.

#include <fstream>

#include "Host.h"
#include "platform/carbon/Menus.h"
#include "platform/carbon/TextView.h"
#include "ui/mac/controls/pictures/OS_CustomWidget.h"
#include "ui/mac/controls/text/MacOS_EditTextWidget.h"

namespace Wexel {
namespace {

class HostControls : public Host {
 protected:
  // A child of the element in the host's view, with a widget over `handle`.
  Ref<ElementBase> wrap(const char* typeWord, WidgetCreator creator, HIViewRef handle) {
    // The element is created apart from its parent, gets its widget, and is inserted only then, so
    // it enters the group with the given handle already in place.
    area = toolkit->createElementInView(nullptr, "group", view, "area");
    const Ref<ElementBase> element = area->createChild(typeWord, {});
    element->setWidget(creator(*element, handle));
    area->insertChild(element);
    define("wrapped", element);
    return element;
  }

  Ref<ElementBase> area;
};

TEST_F(HostControls, AWrappedTextViewIsPlacedAndHiddenByItselfAndStaysTheHosts) {
  start();
  HIViewRef text = nullptr;
  HITextViewCreate(kTXNAlwaysWrapAtViewEdgeMask, &text);
  HIViewAddSubview(openWindow(kWindowCompositingAttribute), text);
  wrap("edittext", MacOS_EditTextWidget::create, text);

  // Script bounds run left, top, right, bottom: [5, 10, 105, 40] becomes a frame at 5,10 that is
  // 100 wide and 30 high.
  run("wrapped.text = 'Hello'; wrapped.bounds = [5, 10, 105, 40]; wrapped.visible = false");
  std::u16string data;
  TXNGetData(HITextViewGetTXNObject(text), &data);
  EXPECT_EQ(data, u"Hello");
  HIRect frame;
  HIViewGetFrame(text, &frame);
  EXPECT_EQ(frame, CGRectMake(5, 10, 100, 30));
  EXPECT_FALSE(HIViewIsVisible(text));

  // The edit text widget only borrows the view, so ending the toolkit leaves it valid.
  EXPECT_EQ(KtCore::kOk, toolkit->terminate(nullptr));
  EXPECT_TRUE(HIViewIsValid(text));
}

TEST_F(HostControls, ACustomViewBecomesTheElementsOwn) {
  start();
  openWindow(kWindowCompositingAttribute);
  HIViewRef pane = nullptr;
  // The pane starts without a window and gets into the host's by the insertion in wrap. Unlike the
  // text view above, it is disposed of along with its element.
  CreateUserPaneControl(nullptr, nullptr, 0, &pane);
  wrap("customView", OS_CustomWidget::create, pane);
  EXPECT_EQ(HIViewGetWindow(pane), window);
  EXPECT_EQ(KtCore::kOk, toolkit->terminate(nullptr));
  EXPECT_FALSE(HIViewIsValid(pane));
}

TEST_F(HostControls, AnImageObjectIsAskedForOnce) {
  // decltype(this) names the fixture's type without capturing it, which keeps the lambda usable as
  // a plain callback.
  start({.provideImage = [](LiveObject&, void* host) {
    static_cast<decltype(this)>(host)->heard.push_back(1);
    std::ifstream file("window.png", std::ios::binary);
    const std::string png(std::istreambuf_iterator<char>(file), {});
    const CFRef source(CGDataProviderCreateWithData(nullptr, png.data(), png.size(), nullptr));
    return CGImageCreateWithPNGDataProvider(source.get());
  }});
  openWindow(kWindowCompositingAttribute);
  // The callback opens this file when the script asks for the image, so it must be written before
  // that. The picture has the size of the window's content, hence the 300,200 below.
  robot::saveScreenshot(window, "window.png");
  define("picture", makeRef<LiveObject>("Picture"));
  EXPECT_EQ(run("var image = Wexel.newImage(picture); image.size + ' ' + image.size"),
            "300,200 300,200");
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HostControls, TheEditMenusPasteCountsAsAnEditAlsoAfterReturn) {
  start();
  CFRef<MenuRef> edit;
  CreateNewMenu(1, 0, edit.out());
  InsertMenu(edit.get(), 0);
  InsertMenuItemTextWithCFString(edit.get(), nullptr, 0, 0, kHICommandPaste);
  SetMenuItemCommandKey(edit.get(), 1, false, u'V');

  run("var log = [], w = new Window('palette'), field = w.add('edittext', undefined, 'ab');"
      "field.onChanging = function () { log.push(this.text); };"
      "field.onChange = function () { log.push('done'); };"
      "w.show(); field.active = true");
  // Ctrl+C copies the field's "ab" and End puts the caret behind it. The first Return reports
  // nothing, as nothing was edited. Ctrl+V then makes "abab", which onChanging logs, and the last
  // Return logs "done" through onChange.
  for (const char* key : {"Ctrl+C", "End", "Return", "Ctrl+V", "Return"}) {
    robot::pressKey(FrontWindow(), key);
  }
  robot::settle();
  EXPECT_EQ(run("log.join()"), "abab,done");
}

TEST_F(HostControls, LookTheSameWithoutCompositing) {
  start();
  std::vector<int> ink;
  // The first round draws without compositing and the second with it, each adding four counts to
  // ink.
  for (const WindowAttributes attributes : {0u, uint32_t{kWindowCompositingAttribute}}) {
    openWindow(attributes);
    define("area", area = toolkit->createElementInView(nullptr, "group", view, "area"));
    run("area.add('edittext', [5, 5, 95, 25], 'Field');"
        "area.add('statictext', [5, 30, 95, 50], 'Label');"
        "area.add('iconbutton', [5, 55, 95, 85], 'SystemErrorIcon');"
        "area.add('listbox', [100, 5, 195, 95], ['One', 'Two']).selection = 1;");
    // These are window coordinates, so the view's corner at 30,20 is added to the script's bounds:
    // the field at 5,5 is found at 35,25. The icon button covers 90 by 30 from 35,75, which
    // centers its 16 by 16 icon at 72,82.
    for (const HIRect part : {CGRectMake(35, 25, 90, 20), CGRectMake(35, 50, 90, 20),
                              CGRectMake(72, 82, 16, 16), CGRectMake(130, 25, 95, 40)}) {
      ink.push_back(robot::countPixels(window, part, 0x800000, 128));
    }
    DisposeWindow(window);
  }
  for (size_t part = 0; part < ink.size() / 2; ++part) {
    // The minimum keeps two blank drawings from passing as equal. With eight counts, ink[0] is
    // compared with ink[4], the same control in the other kind of window.
    EXPECT_GT(ink[part], 20) << part;
    EXPECT_EQ(ink[part], ink[part + ink.size() / 2]) << part;
  }
}

}  // namespace
}  // namespace Wexel
