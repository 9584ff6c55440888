#include "base/launch.h"

#include "base/folders.h"
#include "base/globals.h"
#include "base/resources.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/launch.h"

namespace base {

namespace {

std::function<void(const HelpRequest&)>& helpViewer() {
  static std::function<void(const HelpRequest&)> viewer;
  return viewer;
}

}  // namespace

void hilfeaufrufen(int context) { hilfeaufrufen(HelpRequest{context}); }

void hilfeaufrufen(const HelpRequest& request) {
  if (const auto viewer = helpViewer()) viewer(request);
}

void setHelpViewer(std::function<void(const HelpRequest&)> viewer) { helpViewer() = std::move(viewer); }

bool siblingInstalled(std::string_view name) { return ui::isProgram(programmordner + std::string(name)); }

void startSibling(std::string_view name, const std::vector<std::string>& arguments) {
  if (!ui::startProgram(programmordner + std::string(name), arguments)) {
    ui::showWarning(fmt::format("Das Programm „{}“ kann nicht gestartet werden.", name), kProductTitle);
  }
}

void rechnerstarten() { startSibling(kPocketCalculator); }

void showDocument(const std::string& path) {
  const auto fail = [path] {
    ui::showWarning(fmt::format("Das Dokument „{}“ kann nicht geöffnet werden.", path), kProductTitle);
  };
  if (!ui::openDocument(path, fail)) fail();
}

void showWebAddress(const std::string& address) {
  const auto fail = [address] {
    ui::showWarning(fmt::format("Die Adresse „{}“ kann nicht geöffnet werden.", address), kProductTitle);
  };
  if (!ui::openWebAddress(address, fail)) fail();
}

void pdfzeigen(std::string_view name) {
  const std::string document = readResource(ressourcenordner + "kelsun", name);
  const std::string path = fmt::format("{}{}.pdf", datenordner(), name);
  platform::createFolder(datenordner());
  platform::writeFile(path, document);
  showDocument(path);
}

}  // namespace base
