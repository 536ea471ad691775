#include "EngineFixture.h"
#include "support/URLObject.h"

namespace KtScript {
namespace {

using URLObjects = EngineFixture;

TEST_F(URLObjects, AnswerTheirParts) {
  const Ref url = makeRef<KtObjects::URLObject>();
  define("u", url);
  expect({
      {"[u.url === '', u.valid, typeof u.scheme, typeof u.port]", "true,false,undefined,undefined"},
      {"u.url = 'web://me@host:81/a%20b//c/;p?q=1#f'; u.valid", "true"},
      {"[u.scheme, u.user, u.host, u.port, u.location, u.path, u.parameter, u.query, u.fragment]",
       "web,me,host,81,me@host:81,/a%20b//c/,p,q=1,f"},
      {"u.url = 'mailto:x'; [u.valid, u.port, u.query === '']", "false,-1,true"},
      {"u.url = 'a\\nb'", "error -28"},
      {"u + ' ' + u.scheme", "a\nb mailto"},
      {"u.url = 'x://y'", "x://y"},
  });

  Ref<LiveObject> copy, blank;
  EXPECT_EQ(KtCore::kOk, url->clone(copy, true));
  EXPECT_EQ(KtCore::kOk, url->clone(blank, false));
  define("copy", copy);
  define("blank", blank);
  expect({{"[copy.host, blank.valid]", "y,false"}});
}

}  // namespace
}  // namespace KtScript
