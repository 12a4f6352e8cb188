#include "shell/logging.h"

#include <glib.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <string>

namespace quillo::shell {

namespace {

constexpr std::size_t MAX_LOG_BYTES = 40000;

spdlog::level::level_enum levelOf(GLogLevelFlags flags) {
  if (flags & G_LOG_LEVEL_ERROR) return spdlog::level::critical;
  if (flags & G_LOG_LEVEL_CRITICAL) return spdlog::level::err;
  if (flags & G_LOG_LEVEL_WARNING) return spdlog::level::warn;
  if (flags & (G_LOG_LEVEL_MESSAGE | G_LOG_LEVEL_INFO)) return spdlog::level::info;
  return spdlog::level::debug;
}

GLogWriterOutput writeToFacility(GLogLevelFlags flags, const GLogField* fields, gsize count,
                                 gpointer) {
  auto level = levelOf(flags);
  auto logger = spdlog::default_logger_raw();
  // After the facility is closed, messages go to standard error as before.
  if (logger == nullptr) return g_log_writer_default(flags, fields, count, nullptr);
  if (!logger->should_log(level)) return G_LOG_WRITER_HANDLED;
  std::string domain;
  std::string message;
  for (gsize i = 0; i < count; ++i) {
    std::string_view key = fields[i].key;
    if (key != "GLIB_DOMAIN" && key != "MESSAGE") continue;
    std::string value = fields[i].length < 0
                            ? std::string(static_cast<const char*>(fields[i].value))
                            : std::string(static_cast<const char*>(fields[i].value),
                                          static_cast<std::size_t>(fields[i].length));
    (key == "MESSAGE" ? message : domain) = std::move(value);
  }
  logger->log(level, "[{}] {}", domain.empty() ? "default" : domain, message);
  return G_LOG_WRITER_HANDLED;
}

}  // namespace

void startLogging(const std::filesystem::path& folder, std::string_view fileStem) {
  std::filesystem::create_directories(folder);
  auto file = folder / (std::string(fileStem) + ".log");
  // No rotated copies: when the file reaches its limit it starts over, so
  // exactly one file of at most MAX_LOG_BYTES exists.
  auto fileSink =
      std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), MAX_LOG_BYTES, 0);
  auto stdoutSink = std::make_shared<spdlog::sinks::stdout_sink_mt>();
  auto logger =
      std::make_shared<spdlog::logger>("quillo", spdlog::sinks_init_list{stdoutSink, fileSink});
  logger->set_level(spdlog::level::info);
  // Records are few (warnings of the libraries), so each is written at once
  // and none is lost when the process ends abruptly.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(logger);
  g_log_set_writer_func(writeToFacility, nullptr, nullptr);
}

void stopLogging() {
  spdlog::shutdown();
}

}  // namespace quillo::shell
