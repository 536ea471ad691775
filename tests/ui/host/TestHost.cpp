/*
 * Sets up and takes down everything a script test needs: the two libraries, the toolkit, the
 * engine and the script globals. The destructor undoes this, ending the libraries in reverse order
 * after the toolkit and engine are released.
 */
#include "tests/ui/host/TestHost.h"

#include <stdexcept>

#include "platform/ktcore/InitTerm.h"
#include "platform/ktscript/FileDisp.h"
#include "platform/ktscript/InitTerm.h"
#include "tests/ui/host/Probe.h"

namespace Wexel {

TestHost::TestHost() {
  KtCore::InitTerm::init();
  KtScript::InitTerm::init();
  toolkit_ = MemoryToolkit::start();
  engine_ = KtScript::Engine::createEngine();
  engine_->setName("test");
  engine_->setFileDispatcher(std::make_shared<KtScript::FileDisp>());
  ignoreCode(engine_->getGlobalObject().putByName("probe", makeProbe(*this)),
             "an engine that cannot take a global fails the script that needs it");
  // Arguments are joined without a separator, so print('a', 1) writes "a1" and a line end.
  run("function print() { probe.print(Array.prototype.join.call(arguments, '')); }");
}

TestHost::~TestHost() {
  ignoreCode(toolkit_->terminate(nullptr), "a destructor has nobody to tell");
  toolkit_ = nullptr;
  engine_->shutdown();
  engine_ = nullptr;
  KtScript::InitTerm::exit();
  KtCore::InitTerm::exit();
}

Variant TestHost::run(const String& script) {
  Variant result;
  if (!engine_->evaluate(script, &result)) {
    throw std::runtime_error(engine_->getError().getFullText().utf8());
  }
  return result;
}

String TestHost::outcome(const String& script) {
  // The script must be a single expression, as it becomes an argument of String(). A sequence
  // needs its own parentheses: String(a, b) would convert only a.
  return run("try { String(" + script + ") } catch (e) { e.number }").getString();
}

void TestHost::restartToolkit() {
  ignoreCode(toolkit_->terminate(nullptr), "a destructor has nobody to tell");
  toolkit_ = MemoryToolkit::start();
}

}  // namespace Wexel
