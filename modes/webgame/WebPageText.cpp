#include "modes/webgame/WebPageText.h"

#include <algorithm>
#include <cctype>

namespace game {

namespace {

std::string WebLower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// The few references a page's text is likely to hold; any other stays as written.
std::string WebReference(const std::string& name) {
  if (name == "amp") return "&";
  if (name == "lt") return "<";
  if (name == "gt") return ">";
  if (name == "quot") return "\"";
  if (name == "#39" || name == "apos") return "'";
  if (name == "nbsp") return " ";
  return "&" + name + ";";
}

// Whitespace runs become one space; the ends are trimmed; the text is cut at
// a whole character within the limit.
std::string WebTidy(const std::string& raw, size_t limit) {
  std::string out;
  bool space = false;
  for (char c : raw) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      space = !out.empty();
      continue;
    }
    if (space) out += ' ';
    space = false;
    out += c;
  }
  if (out.size() > limit) {
    size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
    while (!out.empty() && out.back() == ' ') out.pop_back();
  }
  return out;
}

}  // namespace

WebPageText WebPageText::Read(const std::string& html) {
  std::string title, body;
  std::string* into = &body;
  std::string skipUntil;  // the closing tag of a script or style being passed over
  size_t i = 0;
  const size_t n = html.size();
  while (i < n) {
    const char c = html[i];
    if (c == '<') {
      const size_t end = html.find('>', i + 1);
      if (end == std::string::npos) break;
      const std::string tag = WebLower(html.substr(i + 1, end - i - 1));
      i = end + 1;
      const size_t nameEnd = tag.find_first_of(" \t\r\n/", tag[0] == '/' ? 1 : 0);
      const std::string name = tag.substr(0, nameEnd);
      if (!skipUntil.empty()) {
        if (name == skipUntil) skipUntil.clear();
        continue;
      }
      if (name == "script" || name == "style") skipUntil = "/" + name;
      else if (name == "title") into = &title;
      else if (name == "/title") into = &body;
      else into->push_back(' ');  // a tag parts words
      continue;
    }
    if (!skipUntil.empty()) {
      ++i;
      continue;
    }
    if (c == '&') {
      const size_t semi = html.find(';', i + 1);
      if (semi != std::string::npos && semi - i <= 8) {
        *into += WebReference(html.substr(i + 1, semi - i - 1));
        i = semi + 1;
        continue;
      }
    }
    into->push_back(c);
    ++i;
  }
  WebPageText text;
  text.title = WebTidy(title, kMaxTitle);
  text.body = WebTidy(body, kMaxBody);
  return text;
}

}  // namespace game
