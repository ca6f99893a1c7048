/*
 * Turns the text of a recipe file into recipes in two stages. First the lines are grouped into
 * blocks, one for each "sound" statement, with line numbers kept for error messages. Then each
 * block is read once for every variant, with its braces replaced by that variant's choices. Within
 * a block the first statement sets up the recipe and its score, "chords" statements add to the
 * score, and the others become layers.
 */
#include "bake/sound/RecipeReader.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "bake/sound/Score.hpp"
#include "bake/sound/Statement.hpp"

namespace bake::sound {
namespace {

constexpr double kEffectLoudness = -14;
// In milliseconds: the upper limit for lengths, starts and fades.
constexpr double kLongest = 60'000;

/// The text of one statement, before a variant is chosen.
struct Passage {
    int line = 0;
    std::string text;
};

/// A "sound" statement and those that follow it.
using Block = std::vector<Passage>;

std::vector<Block> blocksOf(const std::string& text) {
    std::vector<Block> blocks;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        // A "#" inside a word is a sharp.
        line.resize(line.starts_with('#') ? 0 : std::min(line.find(" #"), line.size()));
        // Lines emptied by the comment rule are skipped but still counted, so the numbers in
        // messages match the file.
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        if (line.starts_with("sound ")) blocks.emplace_back();
        if (blocks.empty()) {
            throw std::runtime_error(fmt::format("line {}: no sound has begun", number));
        }
        // An indented line continues the statement above, which keeps the number of its first
        // line. There is always one to continue, because a new block receives its "sound" line at
        // once.
        if (line.starts_with(' ')) {
            blocks.back().back().text += '\n' + line;
        } else {
            blocks.back().push_back({number, line});
        }
    }
    return blocks;
}

// The first braces in the "sound" statement set the number of variants: "sound pop{1,2,3}" has two
// commas before the "}" and so makes three. Without braces there is one.
std::size_t variantCount(const Block& block) {
    const std::string& head = block.front().text;
    const std::string name = head.substr(0, head.find('}'));
    return name == head ? 1 : 1 + static_cast<std::size_t>(std::ranges::count(name, ','));
}

/// Replaces each "{a,b,c}" by one of its choices.
std::string withVariant(std::string text, std::size_t variant, std::size_t count) {
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        const auto choices = split(text.substr(open + 1, close - open - 1), ",");
        // Every pair of braces in the block needs as many choices as the first. A missing "}" is
        // caught here too, before its position is used.
        if (close == std::string::npos || choices.size() != count) {
            throw std::runtime_error(fmt::format("braces must hold {} choices", count));
        }
        text.replace(open, close - open + 1, choices[variant]);
    }
    return text;
}

std::vector<double> numbersIn(const std::string& text, double least, double most) {
    std::vector<double> numbers;
    for (const std::string& piece : split(text, "/>")) {
        numbers.push_back(numberIn(piece, least, most));
    }
    if (numbers.empty()) throw std::runtime_error("a list of numbers is empty");
    return numbers;
}

Glide readGlide(Statement& statement, const std::string& name) {
    return numbersIn(statement.requiredText(name), 20, 16'000);
}

Envelope readEnvelope(Statement& statement) {
    // The defaults are those of Envelope itself, so changing them there also changes what recipes
    // without these options sound like.
    const Envelope usual;
    return {.length = statement.number("length", usual.length, 1, kLongest),
            .attack = statement.number("attack", usual.attack, 0.1, kLongest),
            .release = statement.number("release", usual.release, 0.1, kLongest),
            .fall = statement.number("fall", usual.fall, 0, 20)};
}

Voice readVoice(Statement& statement) {
    const std::string& speaker = statement.subject();
    if (speaker != "man" && speaker != "woman") {
        throw std::runtime_error("a voice is a man's or a woman's");
    }
    Voice voice{.formantScale = speaker == "man" ? 1.02 : 1.2,
                .pitch = readGlide(statement, "pitch"),
                .breath = statement.number("breath", 0.15, 0, 1)};
    for (const std::string& word : statement.body()) {
        const auto pieces = split(word, ":");
        // For example, "ah:120" is the phoneme "ah" for 120 ms.
        if (pieces.size() != 2) {
            throw std::runtime_error(fmt::format("\"{}\" is not phoneme:length", word));
        }
        voice.sounds.push_back({phonemeNamed(pieces[0]), numberIn(pieces[1], 1, kLongest)});
    }
    if (voice.sounds.empty()) throw std::runtime_error("the voice says nothing");
    return voice;
}

Layer readLayer(Statement& statement, const Score& score) {
    // Without "at" the layer sounds once, at the beginning. These three options are shared by all
    // kinds of layer.
    Layer layer{.starts = numbersIn(statement.text("at").value_or("0"), 0, kLongest),
                .level = statement.number("level", 0, -60, 20),
                .pan = statement.number("pan", 0, -1, 1)};
    const std::string& keyword = statement.keyword();
    if (keyword == "tone") {
        layer.source = Tone{readGlide(statement, "pitch"),
                            numbersIn(statement.text("harmonics").value_or("1"), 0, 1),
                            readEnvelope(statement)};
    } else if (keyword == "noise") {
        layer.source = Noise{readGlide(statement, "band"), statement.number("q", 1, 0.1, 100),
                             readEnvelope(statement)};
    } else if (keyword == "voice") {
        layer.source = readVoice(statement);
    } else if (keyword == "track") {
        // The track sees only the chords read so far, so "chords" statements that it needs must
        // stand above it.
        layer.source = score.readTrack(statement);
    } else {
        throw std::runtime_error(fmt::format("unknown statement \"{}\"", keyword));
    }
    return layer;
}

Score readHead(Statement& statement, Recipe& recipe) {
    // Comes first because the score needs the tempo to convert the loop's length, given in bars,
    // to milliseconds below.
    Score score(statement.number("tempo", 120, 20, 600), statement.number("swing", 0, 0, 0.5));
    recipe.file = statement.subject();
    recipe.loudness = statement.number("loudness", kEffectLoudness, -40, -6);
    recipe.room = statement.number("room", 0.05, 0, 1);
    recipe.maxLength = statement.positiveNumber("length");
    if (const auto bars = statement.positiveNumber("loop")) recipe.loop = score.timeAt(*bars);
    return score;
}

Recipe readRecipe(const Block& block, std::size_t variant) {
    Recipe recipe;
    std::optional<Score> score;
    for (const Passage& passage : block) {
        try {
            // Braces are replaced before the statement is parsed, so a choice can stand for any
            // part of it, even an option's name.
            Statement statement(withVariant(passage.text, variant, variantCount(block)));
            // No score yet means that this is the block's first passage, which blocksOf()
            // guarantees to be the "sound" statement.
            if (!score) {
                score = readHead(statement, recipe);
            } else if (statement.keyword() == "chords") {
                score->addChords(statement);
            } else {
                recipe.layers.push_back(readLayer(statement, *score));
            }
            // Must come after everything that reads options, or valid ones would be rejected as
            // unread.
            statement.rejectUnreadOptions();
        } catch (const std::runtime_error& error) {
            // Adds the line where the statement starts, since the functions that throw know
            // nothing of lines.
            throw std::runtime_error(fmt::format("line {}: {}", passage.line, error.what()));
        }
    }
    return recipe;
}

}  // namespace

std::vector<Recipe> readRecipes(const std::string& text) {
    std::vector<Recipe> recipes;
    for (const Block& block : blocksOf(text)) {
        // Variants become separate recipes, in the order of their choices, and the next block's
        // follow them.
        for (std::size_t variant = 0; variant < variantCount(block); ++variant) {
            recipes.push_back(readRecipe(block, variant));
        }
    }
    return recipes;
}

}  // namespace bake::sound
