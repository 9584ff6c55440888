// The disk alphabets "jeffer" of the wheel cipher page.

#include "generators/generator.h"
#include "topics/explanations/explanation/wheel_cipher.h"

namespace tools {

void generate(const Output& output) {
  output.writeList("000/zulamp/jeffer", topics::explanations::WheelCipher::makeAlphabets());
}

}  // namespace tools
