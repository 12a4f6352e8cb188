// A bounded load run against a running `quillo-cli serve`: for each number of
// concurrent kept-alive connections, POST /api/build_quiz for a fixed time
// while a set of idle connections stays open (reopened when the server closes
// them), then a burst of fresh connections with one request each. Prints
// requests, errors, p50/p99 latency and the server's RSS before and after.
// usage: node bench/serve_load.js URL SERVER_PID [SECONDS] [CONCURRENCY,...] [IDLE] [BURST]
"use strict";

const fs = require("node:fs");
const http = require("node:http");
const net = require("node:net");

const [url, pid, secondsText = "60", concurrencyText = "8,64", idleText = "48", burstText = "1000"] =
  process.argv.slice(2);
if (!url || !pid) {
  console.error("usage: node bench/serve_load.js URL SERVER_PID [SECONDS] [CONCURRENCY,...] [IDLE] [BURST]");
  process.exit(2);
}
const target = new URL(url);
const seconds = Number(secondsText);
const BODY = JSON.stringify({
  subject: "math",
  edition: "pep",
  grade: "g7",
  tier: 0,
  count: 20,
  quizType: "mix",
});

function rssKiB() {
  const status = fs.readFileSync(`/proc/${pid}/status`, "utf8");
  return Number(/VmRSS:\s+(\d+)/.exec(status)[1]);
}

function post(agent) {
  return new Promise((resolve) => {
    const start = process.hrtime.bigint();
    const request = http.request(
      {
        host: target.hostname,
        port: target.port,
        path: "/api/build_quiz",
        method: "POST",
        agent,
        headers: { "Content-Type": "application/json", "Content-Length": Buffer.byteLength(BODY) },
        timeout: 30000,
      },
      (response) => {
        response.resume();
        response.on("end", () =>
          resolve({ ok: response.statusCode === 200, ms: Number(process.hrtime.bigint() - start) / 1e6 }),
        );
      },
    );
    request.on("timeout", () => request.destroy(new Error("timeout")));
    request.on("error", () => resolve({ ok: false, ms: Number(process.hrtime.bigint() - start) / 1e6 }));
    request.end(BODY);
  });
}

// Idle connections that send nothing; each one closed by the server is reopened.
function holdIdle(count) {
  const sockets = new Set();
  let stopped = false;
  const open = () => {
    if (stopped) return;
    const socket = net.connect(Number(target.port), target.hostname);
    sockets.add(socket);
    socket.on("error", () => {});
    socket.on("close", () => {
      sockets.delete(socket);
      setTimeout(open, 50);
    });
  };
  for (let i = 0; i < count; i++) open();
  return () => {
    stopped = true;
    for (const socket of sockets) socket.destroy();
  };
}

function percentile(sorted, p) {
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
}

function report(name, results, rssBefore) {
  const latencies = results.filter((r) => r.ok).map((r) => r.ms).sort((a, b) => a - b);
  const errors = results.length - latencies.length;
  console.log(
    `${name}: ${results.length} requests, ${errors} errors, ` +
      `p50 ${percentile(latencies, 50).toFixed(1)} ms, p99 ${percentile(latencies, 99).toFixed(1)} ms, ` +
      `max ${(latencies.at(-1) ?? NaN).toFixed(1)} ms, RSS ${rssBefore} → ${rssKiB()} KiB`,
  );
}

async function steady(concurrency, idle) {
  const rssBefore = rssKiB();
  const release = holdIdle(idle);
  const agent = new http.Agent({ keepAlive: true, maxSockets: concurrency });
  const results = [];
  const end = Date.now() + seconds * 1000;
  await Promise.all(
    Array.from({ length: concurrency }, async () => {
      while (Date.now() < end) results.push(await post(agent));
    }),
  );
  agent.destroy();
  release();
  report(`${concurrency} connections + ${idle} idle, ${seconds} s`, results, rssBefore);
}

async function burst(count) {
  const rssBefore = rssKiB();
  const results = await Promise.all(
    Array.from({ length: count }, () => post(new http.Agent({ keepAlive: false }))),
  );
  report(`burst of ${count} fresh connections`, results, rssBefore);
}

(async () => {
  for (const concurrency of concurrencyText.split(",").map(Number)) {
    await steady(concurrency, Number(idleText));
  }
  if (Number(burstText) > 0) await burst(Number(burstText));
})();
