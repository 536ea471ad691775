// Calls every procedure through the broker with arguments drawn at random: of the right kind, of
// another, null, or deleted meanwhile. The sanitizers are the judge.

#include <morvane/procedures.h>

#include <map>
#include <random>
#include <set>
#include <typeindex>

#include "Client.h"

namespace {

// QImageSize is a class too, but a pointer to it is left out, so draw hands over zeroed memory for
// it instead of an object from the pool.
template <class T>
concept Reference = std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>> &&
    !std::same_as<std::remove_cv_t<std::remove_pointer_t<T>>, QImageSize>;

// Holds a pool of objects that feeds itself: call draws its arguments from the pool, and the
// references that a procedure returns or writes out go back in through keep, for later calls to
// draw.
class Caller {
 public:
  template <class Handle>
  void offer(const Handle& handle) {
    keep(handle.GetRef());
  }

  // The parameter types are deduced from the pointer. Places handed out for results are read after
  // the call, when the procedure has had its chance to fill them.
  template <class Result, class... Raw>
  void call(Result (*procedure)(Raw...)) {
    if constexpr (Reference<Result> || std::same_as<Result, QRef>) {
      keep(procedure(draw<Raw>()...));
    } else {
      procedure(draw<Raw>()...);
    }
    for (const auto& collect : std::exchange(outputs_, {})) collect();
  }

 private:
  template <class Raw>
  void keep(Raw ref) {
    if (!ref || !known_.emplace(typeid(Raw), ref).second) return;
    all_.emplace_back(ref);
    byKind_[typeid(Raw)].push_back(ref);
  }

  // The objects that were offered first, which belong together, are drawn most often.
  template <class Pool>
  auto pick(const Pool& pool) {
    // Three times in four the index stays below six. The pool must not be empty, or the remainder
    // would be taken by zero; draw looks for that first.
    return pool[random_() % (random_() % 4 ? std::min<size_t>(pool.size(), 6) : pool.size())];
  }

  template <class Raw>
  Raw draw() {
    if constexpr (std::is_integral_v<Raw>) {
      return static_cast<Raw>(random_() % 3 ? random_() % 21
                                            : pick(std::vector{-1, 101, 200, 203, 1000, 0}));
    } else if (random_() % 20 == 0) {
      return nullptr;
    } else if constexpr (Reference<Raw> || std::same_as<Raw, QRef>) {
      const auto& fitting = byKind_[typeid(Raw)];
      // One time in twenty, or when nothing of the kind is known, an object of whatever type is
      // passed as a Raw. The pool must hold something by then, so offer comes before the first
      // call.
      return static_cast<Raw>(fitting.empty() || random_() % 20 == 0
                                  ? all_[random_() % all_.size()].GetRef()
                                  : pick(fitting));
    } else if constexpr (Reference<std::remove_pointer_t<Raw>>) {
      // The closure below shares this pointer, which keeps the place alive until call has run the
      // closure.
      const auto place = std::make_shared<std::remove_pointer_t<Raw>>();
      outputs_.push_back([this, place] {
        keep(*place);
        QBase().Adopt(*place);
      });
      return place.get();
    } else if constexpr (std::same_as<Raw, QNotifyCallback>) {
      return [](QNotifyRef) {};
    } else {
      std::ranges::fill(memory_, 0);
      return reinterpret_cast<Raw>(memory_);
    }
  }

  // Seeded by default, so each run starts the same sequence.
  std::mt19937 random_;
  std::vector<QBase> all_;
  std::set<std::pair<std::type_index, QRef>> known_;
  std::map<std::type_index, std::vector<QRef>> byKind_;
  std::vector<std::function<void()>> outputs_;
  alignas(double) char memory_[2048];
};

// Gives procedures of different signatures one shape: the pointer loses its type, and the function
// beside it casts it back before the call.
struct Row {
  std::string name;
  KDXProc procedure;
  void (*call)(Caller&, KDXProc);
};

// An entry of procedures.def expands to one row: Dorlib and CreateSession give the name
// Dorlib.CreateSession and the type QSDorlibCreateSessionProc.
std::vector<Row> rows() {
  return {
#define QS_PROC(Interface, Name, Result, parameters)                                  \
  {#Interface "." #Name, KDXProc(QS_LOOKUP(KDXGetGetProcAddress(), Interface, Name)), \
   [](Caller& caller, KDXProc procedure) { caller.call(QS##Interface##Name##Proc(procedure)); }},
#include <morvane/procedures.def>
  };
}

TEST(EveryProcedure, IsImplemented) {
  const CoreConnection core(nullptr, nullptr);
  // What the lookup gives for this procedure serves as the mark of one that is not implemented; a
  // row that yields the same pointer fails.
  const KDXProc unused = KDXGetGetProcAddress()("QLoginDialogInterface", "GetParentWindow",
                                                "QSLoginDialogGetParentWindow");
  ASSERT_NE(unused, nullptr);
  for (const Row& row : rows()) EXPECT_NE(row.procedure, unused) << row.name;
}

TEST(EveryProcedure, SurvivesAnyArguments) {
  // Those that end a reference or the project, start a program, or take a text for a place to write
  // to.
  const std::set<std::string> spared = {
      "Dorlib.CreateSession",   "Dorlib.ReleaseSession",  "Concrete.AddRef",
      "Concrete.Release",       "Server.DeleteProject",   "File.OpenInExternalApp",
      "Session.MountProjectAt", "Session.MountProjectIn", "Session.SetMountRootPath",
      "Session.UnmountProject", "Project.PreviewVersion"};
  Client ann;
  // Two check-ins leave two versions of each file, so version 1 of a, offered below, is an old
  // one.
  for (const char* content : {"one", "two"}) {
    for (const char* path : {"ann/a", "ann/d/b", "ann/d/e/c"}) writeFile(path, content);
    ann.checkIn();
  }
  writeFile("ann/new/f", "");

  Caller caller;
  caller.offer(ann.session);
  caller.offer(ann.project);
  caller.offer(ann.version("a", 1));
  caller.offer(listOf<QFileList>(ann.file("a"), ann.file("d/b")));
  for (const char* path : {"", "a", "d", "d/b", "new", "new/f"}) {
    caller.offer(text(path));
    caller.offer(ann.asset(path));
    caller.offer(ann.node(path));
    caller.offer(ann.file(path));
    caller.offer(ann.folder(path));
    caller.offer(ann.assets(path));
  }
  for (const Flag flag :
       {Flag::kNone, Flag::kClobberExistent, Flag::kClobberModified, Flag::kAllLevels})
    caller.offer(QFlags{flag});

  for (int round = 0; round < 40; ++round) {
    for (const Row& row : rows()) {
      if (!spared.contains(row.name)) row.call(caller, row.procedure);
    }
  }
  EXPECT_OK(ann.project.GetProjectDetails());
}

}  // namespace
