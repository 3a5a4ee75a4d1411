/*
 * Sets up spdlog's default logger with a colour stderr sink, a file sink, both or neither, so
 * plain spdlog calls elsewhere go to whatever could be opened.
 */
#include "engine/runtime/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <vector>

namespace engine {

void InitLogging(const std::string& folder, bool console) {
    std::vector<spdlog::sink_ptr> sinks;
    if (console) sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    if (!folder.empty()) {
        std::error_code ec;
        // With ec passed, a failure here does not throw; opening the file below then reports it.
        std::filesystem::create_directories(folder, ec);
        try {
            // The true argument truncates the previous run's log.
            sinks.push_back(std::make_shared<spdlog::sinks::basic_file_sink_mt>(folder + "/velmora.log", true));
        } catch (const spdlog::spdlog_ex& e) {
            fprintf(stderr, "log file not opened: %s\n", e.what());
        }
    }
    auto logger = std::make_shared<spdlog::logger>("velmora", sinks.begin(), sinks.end());
    logger->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
}

}  // namespace engine
