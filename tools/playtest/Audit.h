/// Looks for what a player should never see. Each fault is a line that names the widget.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace wl::playtest {

/// Texts that are no keys are looked up too, and shown as they stand.
bool LooksLikeKey(std::string_view text);

/// On the screen now: a key in place of its text, a cut label, a row too full, a widget over the screen's edge.
std::vector<std::string> AuditScreen(const std::set<std::string>& missingTexts);

/// Builds every layout, with no game running, and looks up each text and picture that it names.
std::vector<std::string> AuditLayouts();

} // namespace wl::playtest
