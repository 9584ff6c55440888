#pragma once

#include <optional>

#include "base/tool_button.h"
#include "fractal/compressor.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls.h"
#include "platform/ui/worker.h"

namespace fractal {

inline constexpr char kProgramTitle[] = "Vexorad";

/// "Zeitbedarf: 6 min 0 s" for a run that has done `percent` in `elapsedSeconds`.
std::string remainingTimeText(double percent, double elapsedSeconds);

/// On the left a picture to encode, on the right the picture decoded from the codes that are listed between them.
class TfMForm : public ui::Form {
 public:
  TfMForm();

 private:
  enum class Activity { None, Encoding, Decoding };

  void choosePicture();
  void startEncoding();
  void abortEncoding();
  void ShowProgress();
  void Finish();
  /// Offers to save the codes that the encoder has made. Nothing once they are saved; else why not, with room for the
  /// question that follows: empty for a cancelled dialog, the error of a write that failed.
  std::optional<std::string> saveCodes();
  void loadCodeFile();
  void loadSample();
  void useCodes(const std::vector<std::string>& lines);
  void decode();
  void saveDecodedPicture();
  void setActivity(Activity activity);
  int blockSize() const { return kMinBlockSize + cbx.index(); }

  ui::Bitmap source_;
  bool sourceEncoded_ = false;
  std::optional<TFractalCompressor> compressor_;
  std::optional<TFractalImageModel> encoded_;  ///< Written by the encoder's thread, read once that has ended.
  std::int64_t encodingStart_ = 0;
  std::optional<TFractalImageModel> model_;
  ui::Bitmap decoded_;

  ui::SidePanel Panel1{*this, ui::dockBottom()};
  ui::Table controls_{Panel1, 2};
  ui::GroupBox encoding_{controls_, "Komprimieren", ui::grow()};
  ui::Row encodingButtons_{encoding_};
  ui::Button D1{encodingButtons_, "Bild wählen", [this] { choosePicture(); }};
  ui::Button D2{encodingButtons_, "Umwandeln", [this] { startEncoding(); }};
  ui::Button d3{encodingButtons_, "Abbruch", [this] { abortEncoding(); }};
  ui::Row encodingSettings_{encoding_, ui::spacing(20)};
  ui::ComboBox cbx{encodingSettings_, "Kompressionsrate", {"2", "3", "4", "5", "6"}};
  ui::Label l1{encodingSettings_, "Bildgröße:", ui::grow()};
  ui::Row encodingState_{encoding_, ui::spacing(20)};
  ui::Label l3{encodingState_, "Berechnungsfortschritt:", ui::width(230)};
  ui::Label L5{encodingState_, "Zeitbedarf:", ui::grow()};

  ui::GroupBox decoding_{controls_, "Dekomprimieren", ui::grow()};
  ui::Row decodingButtons_{decoding_};
  ui::Button d4{decodingButtons_, "Fraktalbild laden", [this] { loadCodeFile(); }};
  ui::Button d5{decodingButtons_, "Entpacken", [this] { decode(); }};
  ui::Button Button1{decodingButtons_, "Bild speichern", [this] { saveDecodedPicture(); }};
  ui::Spacer gap_{decodingButtons_};
  base::ToolButton SpeedButton1{decodingButtons_, base::Glyph::Info, "Info über ..."};
  ui::Row decodingSettings_{decoding_};
  ui::ComboBox cb2{decodingSettings_, "Beispiel", {"-", "1", "2", "3", "4", "5", "6"}, 0, [this] { loadSample(); }};
  ui::Label Label1{decoding_, "Iterationen"};

  ui::PaintBox Image2{*this, ui::dockRight(450) | ui::smooth() | ui::name("Entpacktes Bild")};
  ui::SidePanel Panel3{*this, ui::dockRight(kListWidth) | ui::padding(6)};
  ui::Heading Panel4{Panel3, "Bilddaten"};
  ui::ListBox ListBox1{Panel3, ui::fontSize(8) | ui::name("Codes")};
  ui::PaintBox Image1{*this, ui::dockClient() | ui::smooth() | ui::name("Ausgangsbild")};

  ui::Timer progressTimer_{*this, [this] { ShowProgress(); }};
  ui::Worker EncoderThread;

  static constexpr int kListWidth = 116;
};

}  // namespace fractal
