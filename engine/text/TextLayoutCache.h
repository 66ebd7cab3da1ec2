// TextLayoutCache: the last layout of one text component, kept until its text, its style or the
// installed font changes. Used by world text and canvas text alike. Main thread only.
#pragma once

#include "engine/text/TextLayout.h"

#include <string>

namespace eng {

class FontMetrics;

class TextLayoutCache {
 public:
  // The layout of text in style with the current fonts; valid until the next call.
  const TextLayout& get(const std::string& text, const TextStyle& style);

 private:
  TextLayout m_layout;
  std::string m_text;
  TextStyle m_style;
  const FontMetrics* m_metrics = nullptr;
  bool m_valid = false;
};

}  // namespace eng
