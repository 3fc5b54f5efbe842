#include "tests/support/Tools.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/firmware/Firmware.h"

namespace {

BLOB ReadFile(const std::filesystem::path &Path) {
  std::ifstream File{Path, std::ios::binary};
  if (!File) {
    ReportProblem("Cannot read " + Path.string());
  }
  return {std::istreambuf_iterator<char>{File}, {}};
}

}  // namespace

BLOB RunTool(const std::string &Command, const std::vector<std::pair<std::string, BLOB>> &Files) {
  std::string Name = std::filesystem::temp_directory_path() / "tamsel-XXXXXX";
  const std::filesystem::path Folder = mkdtemp(Name.data());
  for (const auto &[File, Contents] : Files) {
    std::ofstream{Folder / File, std::ios::binary} << std::string{Contents.begin(), Contents.end()};
  }
  if (std::system(("cd '" + Name + "' && { " + Command + "; } >.output 2>.errors").c_str()) != 0) {
    const BLOB Errors = ReadFile(Folder / ".errors");
    ReportProblem(Command + " failed: " + std::string{Errors.begin(), Errors.end()});
  }
  BLOB Output = ReadFile(Folder / ".output");
  std::filesystem::remove_all(Folder);
  return Output;
}

const BLOB &Certificate(const std::string &Subject) {
  static std::map<std::string, BLOB> Made;
  if (!Made.contains(Subject)) {
    Made[Subject] = RunTool(
        "openssl req -x509 -newkey ed25519 -noenc -keyout key -set_serial 1 -utf8 -multivalue-rdn -outform DER -subj "
        "'" +
        Subject + "'");
  }
  return Made[Subject];
}

BLOB DigestOf(const std::string &Algorithm, const BLOB &Data) {
  return RunTool("openssl dgst -binary -" + Algorithm + " data", {{"data", Data}});
}

BLOB PesignDigest(const BLOB &Image) {
  const BLOB Digits = RunTool("pesign --hash --in image | grep -oE '[0-9a-f]{64}'", {{"image", Image}});
  return Hex(std::string{Digits.begin(), Digits.end()});
}

BLOB DriverImage(const std::string &Preset) { return ReadFile(TAMSEL_BUILD_FOLDER "/" + Preset + "/Tamsel.efi"); }
