// How the driver's costs grow. Each figure at the end is a ratio of two times from this one run.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "crypto/OpenSsl.h"
#include "policy-driver/policy/ImageSignature.h"
#include "tests/support/Person.h"
#include "tests/support/Policy.h"

namespace {

constexpr UINT32 IMAGE_SIZE = 64 << 20;

const BLOB &LargeImage() {
  static const BLOB Image = PeImage(IMAGE_SIZE, {{0x200, IMAGE_SIZE / 2}, {0x200 + IMAGE_SIZE / 2, IMAGE_SIZE / 4}});
  return Image;
}

void PlainSha256(benchmark::State &State) {
  const BLOB &Image = LargeImage();
  while (State.KeepRunning()) {
    UINT8 Digest[SHA256_DIGEST_SIZE];
    benchmark::DoNotOptimize(SHA256(Image.data(), Image.size(), Digest));
  }
}

void ImageDigest(benchmark::State &State) {
  const FIRMWARE Firmware;
  const BLOB &Image = LargeImage();
  while (State.KeepRunning()) {
    POOL<EFI_SIGNATURE_LIST> List;
    UINTN Size = 0;
    if (EFI_ERROR(
            ImageToHashSignatureList(Image.data(), Image.size(), nullptr, IMAGE_HASH_SHA256, List.Out(), &Size))) {
      ReportProblem("The image was refused");
    }
  }
}

// Times one press of Enter on a freshly started driver: its callback, the platform's services and the drawing.
void TimeEnter(benchmark::State &State, MACHINE &Machine, auto Approach, TEXT Expected) {
  Machine.Boot();
  while (State.KeepRunning()) {
    State.PauseTiming();
    Machine.Disconnect();
    Machine.Connect();
    PERSON Setup;
    Approach(Setup.Open());
    State.ResumeTiming();
    Setup.Enter().See(Expected);
  }
}

void DbxPage(benchmark::State &State) {
  MACHINE Machine;
  Machine.Policy[u"dbx"] = ListOf(EFI_CERT_SHA256_GUID, std::vector<BLOB>(State.range(0), Counting(32)));
  TimeEnter(
      State, Machine, [](PERSON &Setup) { Setup.Press(SCAN_DOWN, 3); }, u"<SHA-256 Hash (000102...)>");
}

// As many hashes as a real dbx has.
void DbxVisit(benchmark::State &State) {
  MACHINE Machine;
  Machine.Policy[u"dbx"] = ListOf(EFI_CERT_SHA256_GUID, std::vector<BLOB>(443, Counting(32)));
  const auto VisitBefore = [&State](PERSON &Setup) {
    Setup.Press(SCAN_DOWN, 3);
    for (INT64 Visit = 1; Visit < State.range(0); ++Visit) {
      Setup.Enter().Press(SCAN_ESC);
    }
  };
  TimeEnter(State, Machine, VisitBefore, u"<SHA-256 Hash (000102...)>");
}

void Listing(benchmark::State &State) {
  MACHINE Machine;
  for (INT64 Number = 0; Number < State.range(0); ++Number) {
    Machine.Disk.Add(Widen("key-" + std::to_string(10'000 + Number) + ".cer"));
  }
  TimeEnter(
      State, Machine, [](PERSON &Setup) { Setup.Choose(DB_LINK).Choose(u"Import"); }, u"key-10000.cer");
}

// Counts all that the driver holds in the pool, not just what the import adds.
double ImportExtraKib() {
  MACHINE Machine;
  Machine.Disk.Add(u"large.efi", LargeImage());
  Machine.Boot();
  PERSON{}
      .Open()
      .ChooseInTurn({DB_LINK, u"Import"})
      .Browse(u"large.efi")
      .Choose(u"Import")
      .See(u"imported successfully");
  return static_cast<double>(Machine.PoolPeak - IMAGE_SIZE) / 1024;
}

// Keeps each benchmark's best time: other load on the machine only ever adds.
struct BEST_TIMES : benchmark::ConsoleReporter {
  BEST_TIMES() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run> &Runs) override {
    for (const Run &One : Runs) {
      if (One.run_type == Run::RT_Iteration) {
        double &Best = Times.try_emplace(One.run_name.function_name + One.run_name.args, 1e99).first->second;
        Best = std::min(Best, One.GetAdjustedCPUTime());
      } else if (One.aggregate_name == "median") {
        ConsoleReporter::ReportRuns({One});
      }
    }
  }

  std::map<std::string, double> Times;
};

}  // namespace

int main(int Count, char **Arguments) {
  benchmark::Initialize(&Count, Arguments);
  for (auto *Benchmark : {benchmark::RegisterBenchmark("PlainSha256", PlainSha256),
                          benchmark::RegisterBenchmark("ImageDigest", ImageDigest),
                          benchmark::RegisterBenchmark("DbxPage", DbxPage)->Arg(1000)->Arg(4000),
                          benchmark::RegisterBenchmark("Listing", Listing)->Arg(1000)->Arg(4000)}) {
    Benchmark->Unit(benchmark::kMillisecond)->MinTime(0.2)->Repetitions(9);
  }
  // Few iterations, since the visits before each take long and are not timed.
  benchmark::RegisterBenchmark("DbxVisit", DbxVisit)
      ->Arg(1)
      ->Arg(200)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(3)
      ->Repetitions(9);
  BEST_TIMES Reporter;
  benchmark::RunSpecifiedBenchmarks(&Reporter);

  auto &Times = Reporter.Times;
  std::printf("digest-vs-sha256: %.2f\n", Times["ImageDigest"] / Times["PlainSha256"]);
  std::printf("dbx-page-growth: %.2f\n", Times["DbxPage4000"] / Times["DbxPage1000"]);
  std::printf("dbx-revisit: %.2f\n", Times["DbxVisit200"] / Times["DbxVisit1"]);
  std::printf("listing-growth: %.2f\n", Times["Listing4000"] / Times["Listing1000"]);
  std::printf("import-extra-kib: %.0f\n", ImportExtraKib());
}
