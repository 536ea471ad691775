// Every member of every product class, called by a script with arguments of any type and in any
// order, on objects that are valid, empty and invalidated. The input is a list of steps; each picks
// an object of the pool, one of its members and what to give it. Objects that members answer join
// the pool, so later steps reach deeper.

#include <algorithm>
#include <filesystem>
#include <optional>

#include "FuzzInput.h"
#include "coreclient/CoreConnection.h"
#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/Engine.h"
#include "platform/ktscript/InitTerm.h"
#include "scripting/model/MVGlobals.h"
#include "scripting/objects/ProductClasses.h"

using namespace KtCore;

namespace {

namespace fs = std::filesystem;

// The pool starts with the class objects, the valid objects of the product and a fresh copy of
// each, and an empty object of each class. The first two kinds are never invalidated.
constexpr char kSetUp[] = R"(
var server = MVSession.exploreServers([]).serverList.getAt(0);
var project = server.createProject("Fuzz", "", []).newProject;
if (!project.isMounted) MVSession.mountProjectAt(project, project.getLoginName([]).loginName);
var root = MVFolder.getInterface(project.getRootAsset([]).rootAsset);
var folder = project.createFolder(root, "docs", []).newFolder;
var file = project.createFile(folder, "a.txt", "Added", "", "text/plain", 0, "", 0,
                              new MVAttributeList(), []).newFile;
var fuzz = {
  lasting: [MVSession, server, project, root, folder, file, MVAsset.getInterface(file),
            project.exploreVersions(file, []).versionList, new MVURL("morvane://localhost/Fuzz/")],
  pool: [],
  keep: function (value) {
    if (value === null || typeof value !== "object" || fuzz.pool.length >= fuzz.limit) return;
    var plain = Array.isArray(value) || Object.getPrototypeOf(value) === Object.prototype;
    if (!plain) return fuzz.pool.push(value);
    for (var key in value) fuzz.keep(value[key]);
  },
  call: function (at, name, args) {
    var object = fuzz.pool[at];
    fuzz.keep(object[name].apply(object, args));
  },
};
)";

// What an argument may be; `P` stands for an object of the pool.
constexpr const char* kArguments[] = {
    "undefined",
    "null",
    "true",
    "false",
    "0",
    "-1",
    "2147483648",
    "-1e308",
    "NaN",
    "0.5",
    "''",
    "'a.txt'",
    "'morvane://localhost/Fuzz/docs/a.txt'",
    "'/'",
    "'\\u0000\\ud800'",
    "Array(300).join('x')",
    "[]",
    "{}",
    "function () { return 1; }",
    "[P]",
    "P",
    "P",
    "P",
};

class Steps {
 public:
  Steps(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  bool empty() const { return at_ >= size_; }
  uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

Ref<KtScript::Engine> engine;
std::optional<CoreConnection> connection;
std::vector<std::string> classNames;
int32_t fixedCount = 0;  // of the pool's objects that stay valid

Variant evaluate(const std::string& script) {
  Variant result;
  engine->evaluate(String(script), &result);
  return result;
}

std::string quoted(const String& text) {
  std::string result = "\"";
  for (char c : text.utf8()) {
    if (c == '"' || c == '\\') result += '\\';
    result += c;
  }
  return result + '"';
}

std::string pooled(int32_t at) { return "fuzz.pool[" + std::to_string(at) + "]"; }

int32_t poolSize() { return evaluate("fuzz.pool.length").getInteger(); }

Ref<LiveObject> poolObject(int32_t at) { return evaluate(pooled(at)).getLiveObject(); }

void fillPool() {
  evaluate("fuzz.pool = fuzz.lasting.slice();");
  for (const std::string& name : classNames) evaluate("fuzz.pool.push(" + name + ");");
  fixedCount = poolSize();
  for (int32_t at = 1; at < fixedCount; ++at) {
    Ref<LiveObject> copy;
    const Ref<LiveObject> object = poolObject(at);
    if (object && object->clone(copy, true) == kOk && copy) {
      ignoreCode(engine->getGlobalObject().putByName("copied", Variant(copy)),
                 "a global that the engine refuses leaves the pool as it is");
      evaluate("fuzz.pool.push(copied);");
    }
  }
  for (const std::string& name : classNames)
    evaluate("try { fuzz.pool.push(new " + name + "()); } catch (e) {}");
  evaluate("fuzz.limit = fuzz.pool.length + 64;");
}

std::string argument(Steps& steps, int32_t size) {
  std::string text = kArguments[steps.next() % std::size(kArguments)];
  const size_t mark = text.find('P');
  if (mark != std::string::npos) text.replace(mark, 1, pooled(steps.next() % size));
  return text;
}

// Mostly as many as the member's signature names, one per "name:type", else up to four.
int argumentCount(const NamedMember& member, uint8_t choice) {
  if (choice % 4 == 0) return choice / 4 % 5;
  const std::string signature = member.signature.utf8();
  return static_cast<int>(std::ranges::count(signature, ':'));
}

void runStep(Steps& steps) {
  const int32_t size = poolSize();
  const int32_t at = steps.next() % size;
  const Ref<LiveObject> object = poolObject(at);
  if (!object) return;
  const uint8_t choice = steps.next();
  if (choice % 16 == 15 && at >= fixedCount) return object->invalidate();

  const std::vector<NamedMember> members = object->enumerate();
  if (members.empty()) return;
  const NamedMember& member = members[steps.next() % members.size()];
  const std::string name = quoted(member.name);
  if (member.kind == MemberKind::kMethod) {
    std::string args;
    for (int count = argumentCount(member, choice); count > 0; --count)
      args += argument(steps, size) + ",";
    evaluate("fuzz.call(" + std::to_string(at) + "," + name + ",[" + args + "]);");
  } else if (choice % 2) {
    evaluate("fuzz.keep(" + pooled(at) + "[" + name + "]);");
  } else {
    evaluate(pooled(at) + "[" + name + "] = " + argument(steps, size) + ";");
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // A private home for the core's store.
  const fs::path home = Fuzz::privateFolder();
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);

  InitTerm::init();
  KtScript::InitTerm::init();
  KDXInitialize3(0, 0, 0, 0, 0, 0, 0, 1);
  connection.emplace(KDXGetGetProcAddress(), nullptr);
  for (const String& name : MVScripting::registerProductClasses(
           connection->session(), MVScripting::StartUp::kExternalLibrary)) {
    classNames.push_back(name.utf8());
  }
  engine = KtScript::Engine::createEngine();
  engine->getGlobalObject().addComponent(*makeRef<MVScripting::MVGlobals>());
  Fuzz::require(engine->evaluate(kSetUp), "the product cannot be set up");
  fillPool();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // A fresh pool per input, so that an input does the same each time.
  static bool first = true;
  if (!std::exchange(first, false)) fillPool();
  Steps steps(data, size);
  while (!steps.empty()) runStep(steps);
  return 0;
}
