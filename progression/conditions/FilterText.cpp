/*
 * Looks texts up by their English content and returns the English itself when there is no
 * translator instance.
 */
#include "progression/conditions/FilterText.h"

#include "base/localisation/TextTranslator.h"

namespace game {

std::string FilterText::Translate(const std::string& english) {
  TextTranslator* t = TextTranslator::Instance();
  return t ? t->GetCurrentLanguageTextByContentDefault(english) : english;
}

std::string FilterText::Number(float value) { return Plain("{0}", value); }

}  // namespace game
