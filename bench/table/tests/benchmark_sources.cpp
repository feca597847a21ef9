/*
 * Works out from source text, without building or running anything, which benchmark names a
 * program registers. BenchmarkPrograms walks the build files and gives, for each declared program,
 * the joined text of its sources; RegistersBenchmark takes such a text and a name. The text is
 * searched for registration statements, the chained calls of each are read into argument lists,
 * and the names built from those are compared with the one asked for. It all rests on patterns, so
 * a new way to register or declare a benchmark needs a pattern here.
 */
#include "benchmark_sources.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

namespace {

std::string fileText(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

using ArgumentLists = std::vector<std::vector<std::string>>;

// The numbers stay text, since they are only joined into names and compared.
std::vector<std::string> numbersIn(const std::string& text) {
  std::vector<std::string> numbers;
  static const std::regex number(R"(-?\d+)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it) {
    numbers.push_back(it->str());
  }
  return numbers;
}

// An empty pair of quotes is kept as an empty word, so that later argument names stay at their
// positions; nameOf then writes no name there.
std::vector<std::string> quotedIn(const std::string& text) {
  std::vector<std::string> words;
  static const std::regex quoted("\"([^\"]*)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
    words.push_back((*it)[1].str());
  }
  return words;
}

// The argument lists of ->ArgsProduct({{a, b}, {c}}): their product.
ArgumentLists productOf(const std::string& inner) {
  // Starts with one empty list, as starting with none would leave nothing to extend. For {{1, 2},
  // {3}} it grows to [1], [2] and then to [1, 3], [2, 3]. The pattern matches innermost braces
  // only, so the outer pair does no harm.
  ArgumentLists product{{}};
  static const std::regex group(R"(\{([^{}]*)\})");
  for (auto it = std::sregex_iterator(inner.begin(), inner.end(), group); it != std::sregex_iterator(); ++it) {
    ArgumentLists next;
    for (const auto& prefix : product) {
      for (const std::string& value : numbersIn((*it)[1].str())) {
        next.push_back(prefix);
        next.back().push_back(value);
      }
    }
    product = next;
  }
  return product;
}

// Each inner list of `arguments` stands for one benchmark of its own, and its values go into that
// benchmark's name in order.
struct Registration {
  std::string function;
  ArgumentLists arguments;  // none: the function's name alone
  std::vector<std::string> argumentNames;
  bool generated = false;  // arguments from ranges or functions
};

// The chained calls of one registration statement, e.g. "->Arg(200)->Args({1, 2})".
void readChain(const std::string& chain, Registration& registration) {
  // Allows one level of brackets inside a call's own, as in ->Arg(f(2)). Calls that no branch
  // below knows, such as ->Unit(...), are passed over.
  static const std::regex call(R"(->\s*(\w+)\s*\(((?:[^()]|\([^()]*\))*)\))");
  for (auto it = std::sregex_iterator(chain.begin(), chain.end(), call); it != std::sregex_iterator(); ++it) {
    const std::string method = (*it)[1].str(), inner = (*it)[2].str();
    if (method == "Arg" || method == "Args") {
      registration.arguments.push_back(numbersIn(inner));
    } else if (method == "ArgsProduct") {
      for (const auto& list : productOf(inner)) registration.arguments.push_back(list);
    } else if (method == "ArgName" || method == "ArgNames") {
      registration.argumentNames = quotedIn(inner);
    } else if (method == "Range" || method == "Ranges" || method == "DenseRange" || method == "RangeMultiplier" ||
               method == "Apply" || method == "DenseThreadRange" || method == "ThreadRange") {
      // The values are not spelled out in the text, so no lists are made; `names` then accepts
      // whatever arguments follow the function's name.
      registration.generated = true;
    }
  }
}

std::vector<Registration> registrationsIn(const std::string& sources) {
  std::vector<Registration> registrations;
  // The character before must not belong to a word, so a longer identifier ending in BENCHMARK
  // does not match.
  static const std::regex start(R"((^|[^\w])BENCHMARK(_CAPTURE)?\s*\(\s*(\w+)\s*(,\s*(\w+))?)");
  for (auto it = std::sregex_iterator(sources.begin(), sources.end(), start); it != std::sregex_iterator(); ++it) {
    Registration registration;
    registration.function = (*it)[3].str();
    // A captured case carries its second argument in the name: BENCHMARK_CAPTURE(BM_Parse, small,
    // 3) becomes "BM_Parse/small".
    if ((*it)[2].matched && (*it)[5].matched) registration.function += "/" + (*it)[5].str();
    // The chain runs from the end of the match to the next semicolon: BENCHMARK(BM_X)->Arg(200);
    // leaves ")->Arg(200)". With no semicolon left, substr takes the rest of the text.
    const size_t from = static_cast<size_t>(it->position() + it->length());
    readChain(sources.substr(from, sources.find(';', from) - from), registration);
    registrations.push_back(registration);
  }
  // Benchmarks registered at run time by a name of their own.
  static const std::regex runtime(R"(RegisterBenchmark\s*\(\s*"([^"]*)\")");
  for (auto it = std::sregex_iterator(sources.begin(), sources.end(), runtime); it != std::sregex_iterator(); ++it) {
    // Marked as generated because the chain after a run-time registration is not read.
    registrations.push_back({(*it)[1].str(), {}, {}, true});
  }
  return registrations;
}

// With argument names "size" and "", the arguments 8 and 2 give "BM_X/size:8/2".
std::string nameOf(const Registration& registration, const std::vector<std::string>& arguments) {
  std::string name = registration.function;
  for (size_t i = 0; i < arguments.size(); ++i) {
    name += "/";
    if (i < registration.argumentNames.size() && !registration.argumentNames[i].empty()) {
      name += registration.argumentNames[i] + ":";
    }
    name += arguments[i];
  }
  return name;
}

bool names(const Registration& registration, const std::string& name) {
  // The slash keeps a longer function name out: for BM_Parse, "BM_Parse/100" is accepted and
  // "BM_ParseAll" is not. What follows the slash is not checked.
  if (registration.generated) return name == registration.function || name.rfind(registration.function + "/", 0) == 0;
  if (registration.arguments.empty()) return name == registration.function;
  for (const auto& arguments : registration.arguments) {
    if (nameOf(registration, arguments) == name) return true;
  }
  return false;
}

std::string allSourcesIn(const std::filesystem::path& folder) {
  std::string text;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string extension = entry.path().extension().string();
    // The line break keeps the last line of one file from running into the first of the next.
    if (extension == ".cpp" || extension == ".h") text += fileText(entry.path()) + "\n";
  }
  return text;
}

// The sources a declaration's arguments name by a plain file name in `folder`.
std::string sourcesOf(const std::string& arguments, const std::filesystem::path& folder) {
  std::string text;
  // The blank after a name is only looked at, not consumed, because it must also serve as the
  // blank before the next: in "a.cpp b.cpp" both are found. A name with a folder in front does not
  // match.
  static const std::regex plainSource(R"((^|\s)([\w.-]+\.cpp)(?=\s|$))");
  for (auto it = std::sregex_iterator(arguments.begin(), arguments.end(), plainSource); it != std::sregex_iterator(); ++it) {
    if (std::filesystem::exists(folder / (*it)[2].str())) text += fileText(folder / (*it)[2].str()) + "\n";
  }
  // When no listed file was found in the folder, all its sources are taken instead, without those
  // in folders below.
  return text.empty() ? allSourcesIn(folder) : text;
}

}  // namespace

std::map<std::string, std::string> BenchmarkPrograms(const std::filesystem::path& benchFolder) {
  std::map<std::string, std::string> programs;
  // The first word is the program's name; all up to the first closing bracket counts as its
  // arguments.
  static const std::regex declaration(R"(veltra_add_benchmark\s*\(\s*([\w-]+)([^)]*))");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(benchFolder)) {
    if (entry.path().filename() != "CMakeLists.txt") continue;
    const std::filesystem::path folder = entry.path().parent_path();
    const std::string text = fileText(entry.path());
    for (auto it = std::sregex_iterator(text.begin(), text.end(), declaration); it != std::sregex_iterator(); ++it) {
      // Source names are looked up beside the build file that declares the program. If a program
      // is declared twice, the one met last replaces the other.
      programs[(*it)[1].str()] = sourcesOf((*it)[2].str(), folder);
    }
  }
  return programs;
}

bool RegistersBenchmark(const std::string& sources, const std::string& name) {
  for (const Registration& registration : registrationsIn(sources)) {
    if (names(registration, name)) return true;
  }
  return false;
}
