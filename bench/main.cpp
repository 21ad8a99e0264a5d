/// The game's services are process-wide, so each family of benchmarks runs in a process of its own.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

void SetListing(bool listOnly) {
  std::string program = "bench", flag = listOnly ? "--benchmark_list_tests=true" : "--benchmark_list_tests=false";
  char* arguments[] = {program.data(), flag.data()};
  int count = 2;
  benchmark::Initialize(&count, arguments);
}

/// One filter for each family, which names those of its members that the command line asks for.
std::vector<std::string> FamilyFilters() {
  std::stringstream names;
  benchmark::ConsoleReporter lister;
  lister.SetOutputStream(&names);
  SetListing(true);
  benchmark::RunSpecifiedBenchmarks(&lister);
  SetListing(false);

  std::vector<std::string> filters;
  std::string family;
  for (std::string name; std::getline(names, name);) {
    const std::string ownFamily = name.substr(0, name.find('/'));
    if (ownFamily == family) {
      filters.back() += "|^" + name + "$";
    } else {
      filters.push_back("^" + name + "$");
    }
    family = ownFamily;
  }
  return filters;
}

bool RunInChild(const std::string& filter) {
  const pid_t child = fork();
  if (child == 0) std::exit(benchmark::RunSpecifiedBenchmarks(filter) > 0 ? 0 : 1);
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  const std::vector<std::string> filters = FamilyFilters();
  return std::ranges::count_if(filters, RunInChild) == std::ssize(filters) ? 0 : 1;
}
