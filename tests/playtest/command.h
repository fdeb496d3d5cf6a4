#pragma once

#include "playtest/playtest.h"

namespace pellion {

/// The words after a command's name. Asking for one that is missing or malformed fails the command.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

    bool isEmpty() const { return next_ == words_.size(); }
    std::string word();
    std::vector<std::string> rest();
    float number();
    float numberOr(float fallback) { return isEmpty() ? fallback : number(); }
    int integer();
    /// The position of the next word among the choices.
    int oneOf(const std::vector<std::string_view>& choices);
    /// Takes the next word if it is this one.
    bool take(std::string_view expected);

private:
    std::vector<std::string> words_;
    std::size_t next_ = 0;
};

/// Define one at namespace scope to add a command.
struct Command {
    // Either throws a `CommandFailure` to fail. A question answers with JSON.
    using Action = void (*)(Playtest&, Arguments&);
    using Question = std::string (*)(Playtest&, Arguments&);

    /// `usage` begins with the command's name.
    Command(std::string_view usage, std::string_view help, Action action);
    Command(std::string_view usage, std::string_view help, Question question);

    /// Runs the command that the first word names.
    static std::string run(Playtest& playtest, std::vector<std::string> words);
    static std::string helpText();
};

}  // namespace pellion
