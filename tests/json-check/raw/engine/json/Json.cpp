// Fixture of the JSON check: the engine's own JSON layer may parse directly.
#include <nlohmann/json.hpp>

auto Parse(const std::string& text) { return nlohmann::json::parse(text); }
