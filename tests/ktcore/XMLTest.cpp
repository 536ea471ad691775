#include <gtest/gtest.h>

#include "platform/ktcore/XML.h"

namespace KtCore {
namespace {

TEST(XML, WhatIsBuiltReadsBack) {
  const String awkward = " <é&\"\r\n\t> ";
  XML built("root");
  built.setAttribute("note", awkward).appendChild(XML("list")).appendChild(XML("item", awkward));
  built.appendChild(XML("blank", " "));

  XML read;
  ASSERT_EQ(XML::parse("<?xml version='1.0'?>\n" + built.toString() + "\n<!-- end -->", read), kOk);
  EXPECT_EQ(read.getAttribute("note"), awkward);
  EXPECT_EQ(read.findChild("item"), nullptr);
  EXPECT_EQ(read.findDescendant("item")->getText(), awkward);
  EXPECT_EQ(read.findChild("blank")->getText(), " ");

  ASSERT_EQ(XML::parse("<a>\n  <b><![CDATA[<x>]]></b>\n</a>", read), kOk);
  EXPECT_EQ(read.toString(), "<a><b>&lt;x&gt;</b></a>");
}

TEST(XML, RefusesWhatIsMalformedOrDangerous) {
  String open, close;
  for (int depth = 0; depth < 50'000; ++depth) open += "<a>", close += "</a>";

  for (const String& text :
       {String(), String("text"), String("<a>"), String("<a></b>"), String("<a/><b/>"),
        open + close, String("<!DOCTYPE a [<!ENTITY e SYSTEM '/etc/passwd'>]><a>&e;</a>")}) {
    XML root;
    Error errors;
    EXPECT_EQ(XML::parse(text, root, &errors), kSyntaxError) << text.substr(0, 20);
    EXPECT_EQ(errors.getCode(), kSyntaxError);
  }
}

}  // namespace
}  // namespace KtCore
