/// playtest: drives the whole game with no window.
#include "model/core/Player.h"
#include "playtest/Audit.h"
#include "playtest/Bench.h"
#include "playtest/Bot.h"
#include "playtest/Monkey.h"
#include "playtest/Tour.h"
#include "playtest/Traffic.h"

#include <CLI/CLI.hpp>

namespace {

using namespace wl::playtest;

int PlayTours(const std::vector<std::string>& files, const SessionOptions& options)
{
    int failed = 0;
    for (const std::string& file : files) {
        const bool passed = PlayTour(file, options);
        fmt::print("{} {}\n", passed ? "passed" : "FAILED", file);
        failed += !passed;
    }
    return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        SessionOptions options;
        std::vector<std::string> files;
        bool verbose = false;
        double minutes = 30;
        int count = 50;

        CLI::App app("Drives the whole game with no window.", "playtest");
        app.require_subcommand(1)->fallthrough();
        app.add_option("--shots", options._Shots, "Write each shot as a PNG")->type_name("DIR");
        app.add_option("--language", options._Language, "The device's language")
            ->capture_default_str()
            ->check(CLI::IsMember(Languages()));
        app.add_option("--seed", options._Seed, "Of the game's random source")->capture_default_str();
        app.add_flag("--verbose", verbose, "Show the game's whole log");
        app.add_option("--references", options._References,
                       "Where the key shots' pictures are kept, if not in tests/tours/reference")
            ->type_name("DIR");
        app.add_flag(
            "--renew-references", options._RenewReferences,
            "Write the pictures of the key shots anew, in English and the first seed, rather than compare them");
        CLI::App* tour = app.add_subcommand("tour", "Play tours");
        tour->add_option("FILE", files)->required()->check(CLI::ExistingFile);
        app.add_subcommand("check", "Build every layout, and look up the texts and pictures that it names");
        CLI::App* bench =
            app.add_subcommand("bench", "Measure the game's speed, and print the figures as a line of JSON");
        std::vector<std::string> benchParts;
        bench->add_option("--only", benchParts, "Measure only these parts")->check(CLI::IsMember(BenchParts()));
        CLI::App* monkey = app.add_subcommand("monkey", "Play at random while the clock jumps and the network fails");
        monkey->add_option("--minutes", minutes, "Of game time")->capture_default_str();
        CLI::App* kills =
            app.add_subcommand("kills", "Kill the game at random moments, and check that nothing is lost");
        kills->add_option("--count", count)->capture_default_str();
        app.add_subcommand("traffic", "Play drawn and undrawn, and check that the server hears the same from both");
        BotOptions player;
        CLI::App* bot = app.add_subcommand("bot", "Play a new account an hour a day, and print how the game is paced");
        bot->add_option("--days", player._Days)->capture_default_str();
        bot->add_option("--hours", player._HoursADay, "Of play a day")->capture_default_str();
        bot->add_flag("--misses", player._Show, "Print each chore that could not be done");
        CLI11_PARSE(app, argc, argv);
        wl::Log::SetQuiet(!verbose);
        // Everything but the timings checks that each stat kept still matches its sources.
        wl::Player::CheckKeptStats(!bench->parsed());

        if (options._RenewReferences && (options._Language != "English" || options._Seed != 1))
            throw std::invalid_argument("The key shots' pictures are those of English and the first seed");
        if (tour->parsed())
            return PlayTours(files, options);
        if (monkey->parsed())
            return PlayMonkey(options, minutes) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (kills->parsed())
            return PlayKills(options, count) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (bot->parsed())
            return PlayBot(options, player) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (app.got_subcommand("traffic"))
            return CompareTraffic(options) ? EXIT_SUCCESS : EXIT_FAILURE;
        if (bench->parsed()) {
            fmt::print("{}\n", RunBench(options, benchParts).Dump());
            return EXIT_SUCCESS;
        }
        return AuditLayouts().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
