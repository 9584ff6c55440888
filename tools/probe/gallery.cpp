#include "probe/gallery.h"

#include <algorithm>
#include <span>

#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/image_file.h"
#include "probe/inspection.h"
#include "probe/jobs.h"
#include "probe/sweep.h"
#include "shell/automation.h"

namespace probe {
namespace {

constexpr int kColumns = 4;
constexpr int kRows = 3;
constexpr ui::Size kThumbnail{492, 380};
constexpr int kGap = 6;
constexpr int kCaptionHeight = 22;
/// A window that computes until it is stopped, such as a running colony of ants, is pictured as it stands then.
constexpr ui::Patience kLongestComputation{.milliseconds = 5'000};

std::string titleOf(const Subject& subject) {
  const bool tagAddsSomething = !subject.tags.empty() && subject.tags.back() != subject.name;
  return tagAddsSomething ? subject.tags.back() + " " + subject.name : subject.name;
}

std::string pictureOf(const Subject& subject, const std::string& folder) {
  std::string name = titleOf(subject);
  std::ranges::replace_if(
      name,
      [](char c) {
        return platform::contains(" /:'\"", {&c, 1});
      },
      '-');
  return platform::joinPath(folder, name + ".png");
}

void photograph(const Subject& subject, const std::string& path, ui::Size size) {
  feedWatchdog(kWatchdogSeconds);
  Stage& stage = *new Stage;  // lives until its process ends
  stage.driver.setPatience(kLongestComputation);
  subject.open(stage);
  if (size.width > 0 && size.height > 0) stage.driver.resize(size);
  if (subject.kind == SubjectKind::Calculator) stage.driver.click(shell::panel_names::kRun);
  ui::saveImage(stage.driver.screenshot(), path, ui::ImageFormat::Png);
  inspect(stage.driver, Tolerate::Notices);
  for (const std::string& fault : stage.driver.layoutFaults()) fmt::print("{}: {}\n", titleOf(subject), fault);
  for (const ui::ControlInfo& control : stage.driver.controls()) {
    if (!control.clipped) continue;
    fmt::print("{}: {} {} \"{}\" is clipped\n", titleOf(subject), ui::kindName(control.kind), control.number,
               control.caption);
  }
}

ui::Bitmap thumbnail(const ui::Bitmap& picture) {
  const double factor =
      std::min({1.0, 1.0 * kThumbnail.width / picture.width(), 1.0 * kThumbnail.height / picture.height()});
  return picture.scaled(static_cast<int>(picture.width() * factor), static_cast<int>(picture.height() * factor));
}

ui::Bitmap contactSheet(std::span<const Subject> subjects, const std::string& folder) {
  constexpr ui::Size kCell{kThumbnail.width + kGap, kThumbnail.height + kCaptionHeight + kGap};
  const int count = static_cast<int>(subjects.size());
  ui::Bitmap sheet(kColumns * kCell.width + kGap, (count + kColumns - 1) / kColumns * kCell.height,
                   ui::Color::gray(60));
  ui::Canvas& canvas = sheet.canvas();
  canvas.brush = ui::Brush::clear();
  canvas.font.color = ui::kWhite;
  for (int i = 0; i < count; ++i) {
    const ui::Point corner{kGap + i % kColumns * kCell.width, i / kColumns * kCell.height};
    canvas.textOut(corner.x, corner.y + 3, titleOf(subjects[i]));
    const std::string path = pictureOf(subjects[i], folder);
    if (platform::fileExists(path)) canvas.draw(corner.x, corner.y + kCaptionHeight, thumbnail(ui::loadImage(path)));
  }
  return sheet;
}

}  // namespace

bool makeGallery(const std::vector<Subject>& subjects, const std::string& folder, int jobs, ui::Size size) {
  platform::createFolder(folder);
  bool allWell = true;
  const auto report = [&allWell](const std::string& name, const JobResult& result) {
    fmt::print("{}", result.output);
    if (!result.failure.empty()) fmt::print("{}: {}\n", name, result.failure);
    allWell = allWell && result.failure.empty();
  };

  runJobs(
      subjects.size(), jobs, [&](std::size_t i) { photograph(subjects[i], pictureOf(subjects[i], folder), size); },
      [&](std::size_t i, const JobResult& result) { report(titleOf(subjects[i]), result); });

  constexpr std::size_t kPerSheet = kColumns * kRows;
  const auto sheetPath = [&](std::size_t i) {
    return platform::joinPath(folder, fmt::format("sheet-{:02}.png", i + 1));
  };
  const auto writeSheet = [&](std::size_t i) {
    const auto rest = std::span(subjects).subspan(i * kPerSheet);
    ui::saveImage(contactSheet(rest.first(std::min(rest.size(), kPerSheet)), folder), sheetPath(i),
                  ui::ImageFormat::Png);
  };
  runJobs((subjects.size() + kPerSheet - 1) / kPerSheet, jobs, writeSheet,
          [&](std::size_t i, const JobResult& result) { report(sheetPath(i), result); });
  return allWell;
}

}  // namespace probe
