/*
 * Reads a resource list where each line that is not blank and does not begin with # holds
 * whitespace-separated words: a kind, then a fixed number of fields for that kind. parseEntry
 * chooses by kind and word count and appends to the matching vector of ResourceList. An unknown
 * kind, a wrong count or a failed number conversion stops load at that line with an error naming
 * file and line, and the entries read so far are kept. paths() then gathers the distinct files
 * named by pictures, fonts, sounds and tracks.
 */
#include "ResourceList.h"

#include <fstream>
#include <set>
#include <sstream>

namespace {

// "*" gives -1 in place of a number.
int sizeField(const std::string& field) {
    return field == "*" ? -1 : std::stoi(field);
}

// The separator is the two characters backslash and n, because a field is one word and cannot hold
// a real line break; "A\nB" gives {"A","B"}, and a trailing separator adds an empty line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    for (;;) {
        auto end = text.find("\\n", start);
        lines.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Reads one entry; false when the kind is unknown or fields are missing.
bool parseEntry(const std::vector<std::string>& f, ResourceList& list) {
    const std::string& kind = f[0];
    const size_t n = f.size();
    // A picture has either a path alone, leaving the size at the struct's defaults, or a path with
    // width and height.
    if (kind == "picture" && (n == 2 || n == 4)) {
        PictureSpec p{f[1]};
        if (n == 4) {
            p.width = sizeField(f[2]);
            p.height = sizeField(f[3]);
        }
        list.pictures.push_back(p);
    } else if (kind == "rect" && n == 6) {
        list.rects.push_back(
            {f[1], std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])});
    } else if (kind == "grid" && n == 6) {
        list.grids.push_back(
            {f[1], std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stoi(f[5])});
    } else if (kind == "same" && n == 3) {
        list.sameSizes.push_back({f[1], f[2]});
    } else if (kind == "font" && n == 2) {
        list.fonts.push_back(f[1]);
    } else if (kind == "text" && n == 5) {
        // "-" gives -1 in place of a maximum width.
        float maxWidth = f[3] == "-" ? -1.0f : std::stof(f[3]);
        list.texts.push_back({f[1], std::stof(f[2]), maxWidth, splitLines(f[4])});
    } else if (kind == "effect" && n == 3) {
        // An effect is stored as a sound that does not loop, with 0 for the field that a loop
        // entry reads from its own words.
        list.sounds.push_back({f[1], false, 0.0f, std::stof(f[2])});
    } else if (kind == "loop" && n == 4) {
        list.sounds.push_back({f[1], true, std::stof(f[2]), std::stof(f[3])});
    } else if (kind == "track" && n == 6) {
        list.tracks.push_back(
            {f[1], std::stoi(f[2]), std::stoi(f[3]), std::stoi(f[4]), std::stof(f[5])});
    } else {
        return false;
    }
    return true;
}

}  // namespace

ResourceList ResourceList::load(const std::string& file, std::string& error) {
    ResourceList list;
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return list;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        for (std::string w; words >> w;) fields.push_back(w);
        // Reading fields[0][0] is only reached when fields is not empty, and words from >> are
        // never empty.
        if (fields.empty() || fields[0][0] == '#') continue;
        bool ok = false;
        try {
            // std::stoi and std::stof throw on text with no leading number, and those throws count
            // as an invalid entry; text after the number, as in "12x", is accepted.
            ok = parseEntry(fields, list);
        } catch (const std::exception&) {
            ok = false;
        }
        if (!ok) {
            error = file + ":" + std::to_string(number) + ": not a valid entry: " + line;
            return list;
        }
    }
    error.clear();
    return list;
}

std::vector<std::string> ResourceList::paths() const {
    // The set drops paths named by more than one entry and sorts the rest; rects, grids, same-size
    // pairs and texts add no paths.
    std::set<std::string> all;
    for (const auto& p : pictures) all.insert(p.path);
    all.insert(fonts.begin(), fonts.end());
    for (const auto& s : sounds) all.insert(s.path);
    for (const auto& t : tracks) all.insert(t.path);
    return {all.begin(), all.end()};
}
