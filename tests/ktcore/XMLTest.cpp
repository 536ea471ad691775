/*
 * Checks that XML trees survive being written and parsed again, and that bad documents are
 * refused. Trees are built with chained calls, turned into text, and read back through XML::parse,
 * which reports by code and through an Error.
 */
#include <gtest/gtest.h>

#include "platform/ktcore/XML.h"

namespace KtCore {
namespace {

TEST(XML, WhatIsBuiltReadsBack) {
  // A parser turns a raw tab or line break in an attribute into a space, so these must be written
  // as references to survive.
  const String awkward = " <é&\"\r\n\t> ";
  XML built("root");
  // appendChild returns the new child, so "item" lands inside "list" and findChild on the root
  // does not see it.
  built.setAttribute("note", awkward).appendChild(XML("list")).appendChild(XML("item", awkward));
  built.appendChild(XML("blank", " "));

  XML read;
  ASSERT_EQ(XML::parse("<?xml version='1.0'?>\n" + built.toString() + "\n<!-- end -->", read), kOk);
  EXPECT_EQ(read.getAttribute("note"), awkward);
  EXPECT_EQ(read.findChild("item"), nullptr);
  EXPECT_EQ(read.findDescendant("item")->getText(), awkward);
  EXPECT_EQ(read.findChild("blank")->getText(), " ");

  ASSERT_EQ(XML::parse("<a>\n  <b><![CDATA[<x>]]></b>\n</a>", read), kOk);
  // White space between elements is dropped, whereas the blank that is an element's whole text was
  // kept above.
  EXPECT_EQ(read.toString(), "<a><b>&lt;x&gt;</b></a>");

  // References count everywhere but inside CDATA; what only looks like one stays as written.
  ASSERT_EQ(
      XML::parse("<a b='&#x1F600;&lt;&#13;'>&#65;&amp;<![CDATA[&#0;]]>&e; &#x; &#65</a>", read),
      kOk);
  EXPECT_EQ(read.getAttribute("b"), u"\U0001F600<\r");
  EXPECT_EQ(read.getText(), "A&&#0;&e; &#x; &#65");
}

TEST(XML, RefusesWhatIsMalformedOrDangerous) {
  String open, close;
  // Well formed but 50,000 levels deep: the parser has to refuse it before recursion could use up
  // the stack.
  for (int depth = 0; depth < 50'000; ++depth) open += "<a>", close += "</a>";

  for (const String& text :
       {String(), String("text"), String("<a>"), String("<a></b>"), String("<a/><b/>"),
        open + close, String("<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>"),
        // Characters that no text can hold, where a NUL would have cut the text short.
        String("<a>x&#0;y</a>"), String("<a b='&#x000;'/>"), String("<a>&#xD800;</a>"),
        String("<a>&#x110000;</a>"), String("<a>&#99999999999999999999;</a>")}) {
    XML root;
    Error errors;
    EXPECT_EQ(XML::parse(text, root, &errors), kSyntaxError) << text.substr(0, 20);
    EXPECT_EQ(errors.getCode(), kSyntaxError);
  }
}

}  // namespace
}  // namespace KtCore
