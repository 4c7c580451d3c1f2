/*
 * Finds the program's module by the running program's own folder, loads it at run time and passes
 * control to its entry function.
 */
#include "app/launcher/ProgramModule.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace {
// The folder of the running program.
std::string ProgramFolder() {
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length <= 0) return ".";
  // readlink adds no terminating zero, so the string is built from the returned length.
  const std::string program(path, static_cast<std::size_t>(length));
  const std::size_t slash = program.rfind('/');
  return slash == std::string::npos ? "." : program.substr(0, slash);
}
}  // namespace

int RunProgramModule(int argc, char* argv[]) {
  // Built, the module lies beside the program; installed, in the library folder.
  const std::string folder = ProgramFolder();
  void* module = nullptr;
  // The first place that is readable and loads wins; a file that fails to load does not stop the
  // search.
  for (const std::string& place :
       {folder + "/" QUORVEL_MODULE_NAME, folder + "/" QUORVEL_MODULE_FROM_PROGRAM})
    if (access(place.c_str(), R_OK) == 0 && (module = dlopen(place.c_str(), RTLD_LAZY)) != nullptr)
      break;
  if (module == nullptr) {
    // Null when neither place was readable, since dlopen was then not called.
    const char* reason = dlerror();
    std::fprintf(stderr, "quorvel: the window's module cannot be loaded%s%s\n", reason ? ": " : "",
                 reason ? reason : "");
    return 1;
  }
  using TProgramMain = int (*)(int, char**);
  const auto programMain = reinterpret_cast<TProgramMain>(dlsym(module, "QuorvelProgramMain"));
  if (programMain == nullptr) {
    std::fprintf(stderr, "quorvel: the window's module is not this program's\n");
    return 1;
  }
  // The module stays loaded, as its code runs until this returns.
  return programMain(argc, argv);
}
