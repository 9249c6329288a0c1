/*
 * Reads the command line, builds the DataSet and runs the checks on it inside one Try, and takes
 * the exit status from the job's report.
 */
#include "check/Checks.h"

#include <cstdlib>

namespace {

constexpr const char* Usage = R"(usage: check-data CONTENT [OUTPUT]
Checks the game-data tables of CONTENT. Given the packer's OUTPUT, also the pictures, rigs, effects and sounds that they name.
)";

} // namespace

int main(int argc, char** argv)
{
    using namespace wl::check;

    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty() || args.size() > 2) {
        fmt::print(stderr, "{}", Usage);
        return EXIT_FAILURE;
    }
    // With one argument args.back() is CONTENT again. It merely fills the place of OUTPUT, as
    // CheckAssets runs just for two.
    Job job(args[0], args.back(), {});
    job.Try([&] {
        const DataSet data(job);
        CheckTables(data);
        if (args.size() == 2)
            CheckAssets(data, job.Builtin());
    });
    return job.Report();
}
