// The page's planner: the night plan, the night chart and the finder chart
// of vantrill-table, computed by the tool's own code compiled to WebAssembly
// (app/web_planner.cpp, loaded when the planner is first shown), for a site
// typed as the tool reads it or taken from the browser's location (asked
// only when the button is pressed), in the browser's time zone unless
// another is typed. The address carries the plan's settings:
// ?site=LAT,LON[,HEIGHT]&zone=ZONE&night=DATE opens the planner with that
// plan, and each plan made writes its own into the address; the page's
// ?model=precise plans with the precise sky model, as --model does.
"use strict";

const vantrillPlanner = (() => {
  const telescope = document.getElementById("telescope");
  const planner = document.getElementById("planner");
  const telescopeButton = document.getElementById("show-telescope");
  const plannerButton = document.getElementById("show-planner");
  const form = document.getElementById("plan-form");
  const siteField = document.getElementById("plan-site");
  const zoneField = document.getElementById("plan-zone");
  const nightField = document.getElementById("plan-night");
  const problem = document.getElementById("plan-problem");
  const planText = document.getElementById("plan-text");
  const chart = document.getElementById("plan-chart");
  const best = document.getElementById("plan-best");
  const moons = [["phobos", "Phobos"], ["deimos", "Deimos"]];

  const model = new URLSearchParams(location.search).get("model");  // as the program reads it
  let module = null;     // the planner's WebAssembly, once loaded
  let chartUrls = [];    // the shown charts' addresses, freed when replaced
  let plansMade = 0;

  // The zone data (web/zone_subset.py: "Z NAME LENGTH" and "L LINK TARGET"
  // lines, an empty line, then the zones' bytes) written into the planner's
  // file system where the tool reads the system's, the links as the
  // database's relative symbolic links.
  function installZones(planner, bytes) {
    const folder = "/usr/share/zoneinfo";
    const end = bytes.findIndex((byte, at) => byte === 10 && bytes[at + 1] === 10);
    if (end < 0) throw new Error("The planner's time zone data is damaged: reload the page.");
    let at = end + 2;
    for (const line of new TextDecoder().decode(bytes.subarray(0, end)).split("\n")) {
      const [kind, name, value] = line.split(" ");
      const path = `${folder}/${name}`;
      planner.FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
      if (kind === "Z") {
        planner.FS.writeFile(path, bytes.subarray(at, at + Number(value)));
        at += Number(value);
      } else {
        planner.FS.symlink("../".repeat(name.split("/").length - 1) + value, path);
      }
    }
  }

  async function zoneData() {
    const response = await fetch("vantrill-zones.bin").catch(() => null);
    if (response === null || !response.ok) {
      throw new Error("The planner's time zone data could not be loaded: plan again once the network answers.");
    }
    return new Uint8Array(await response.arrayBuffer());
  }

  function loadPlanner() {
    if (module === null) {
      const script = document.createElement("script");
      const code = new Promise((resolve, reject) => {
        script.src = "vantrill-planner.js";
        script.onload = () => createVantrillPlanner({
          print: (text) => console.log(text),
          printErr: (text) => console.error(text),
        }).then(resolve, reject);
        script.onerror = () => reject(new Error("The planner could not be loaded: plan again once the network answers."));
        document.head.appendChild(script);
      });
      // A load that fails is tried again at the next plan.
      module = Promise.all([code, zoneData()]).then(([planner, zones]) => {
        installZones(planner, zones);
        return planner;
      }, (error) => {
        module = null;
        script.remove();
        throw error;
      });
    }
    return module;
  }

  // What vantrill-table writes for the arguments: { ok, text }.
  function runTable(planner, args) {
    const joined = args.join("\n");
    const size = planner.lengthBytesUTF8(joined) + 1;
    const text = planner._malloc(size);
    planner.stringToUTF8(joined, text, size);
    const result = planner._vantrill_table(text, Date.now() / 1000);
    planner._free(text);
    const output = planner.UTF8ToString(result);
    planner._free(result);
    return { ok: output[0] === "0", text: output.slice(1) };
  }

  // The page's model in an address, when it has one.
  function modelPart() {
    return model === null ? "" : `&model=${encodeURIComponent(model)}`;
  }

  function show(view) {
    const planning = view === "planner";
    planner.hidden = !planning;
    telescope.hidden = planning;
    plannerButton.setAttribute("aria-pressed", String(planning));
    telescopeButton.setAttribute("aria-pressed", String(!planning));
    if (planning) {
      loadPlanner().catch((error) => { problem.textContent = error.message; });
    } else {
      vantrillPage.fitPicture();
      document.getElementById("shown").focus();
    }
  }

  function browserZone() {
    try {
      return Intl.DateTimeFormat().resolvedOptions().timeZone || "UTC";
    } catch {
      return "UTC";
    }
  }

  // The plan asked for; no date is tonight, as the tool reads "tonight" (the
  // night in progress, else the coming one) at the browser's clock.
  function settings() {
    return { site: siteField.value.trim(), zone: zoneField.value.trim() || browserZone(),
             night: nightField.value || "tonight" };
  }

  function showBest(json) {
    best.replaceChildren();
    let plan;
    try {
      plan = JSON.parse(json);
    } catch {
      return;
    }
    for (const [key, name] of moons) {
      const moment = plan.best && plan.best[key];
      if (!moment) continue;
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = `Telescope view at ${name}' best moment (${moment.local.slice(11, 16)})`;
      button.addEventListener("click", () => {
        // In the sky model the plan was made with, where the moon stands at
        // its elongation.
        location.assign(`${location.pathname}?clock=${moment.ut}&model=${encodeURIComponent(plan.model)}`);
      });
      best.appendChild(button);
    }
  }

  // The charts, each an svg image: the night chart, then the finder chart
  // at the night's best moment.
  function showCharts(charts) {
    for (const url of chartUrls) URL.revokeObjectURL(url);
    chartUrls = charts.map(([svg]) => URL.createObjectURL(new Blob([svg], { type: "image/svg+xml" })));
    chart.replaceChildren(...charts.map(([, alt], k) => {
      const image = document.createElement("img");
      image.src = chartUrls[k];
      image.alt = alt;
      return image;
    }));
  }

  async function plan() {
    const wanted = settings();
    problem.textContent = "";
    planText.textContent = "Planning\u2026";
    best.replaceChildren();
    chart.replaceChildren();
    let planner;
    try {
      planner = await loadPlanner();
    } catch (error) {
      problem.textContent = error.message;
      planText.textContent = "";
      return;
    }
    const args = ["--site", wanted.site, "--zone", wanted.zone, "--night", wanted.night];
    if (model !== null) args.push("--model", model);
    let text;
    try {
      text = runTable(planner, args);
    } catch (error) {
      // The planner ends where it cannot go on (out of memory).
      problem.textContent = `The planner stopped (${error.message}): reload the page to plan again.`;
      planText.textContent = "";
      return;
    }
    if (!text.ok) {
      problem.textContent = text.text;
      planText.textContent = "";
      return;
    }
    planText.textContent = text.text;
    showBest(runTable(planner, [...args, "--format", "json"]).text);
    const charts = [
      [runTable(planner, [...args, "--format", "svg"]),
       "The night chart: Phobos and Deimos beside Mars through the night, in local time"],
      [runTable(planner, [...args, "--finder", "best"]),
       "The finder chart: Mars and its moons in the eyepiece at the night's best moment"],
    ];
    showCharts(charts.filter(([svg]) => svg.ok).map(([svg, alt]) => [svg.text, alt]));
    // Commas and slashes kept as typed, for an address that reads as the plan.
    const part = (text) => encodeURIComponent(text).replace(/%2C/g, ",").replace(/%2F/g, "/");
    history.replaceState(null, "", `${location.pathname}?site=${part(wanted.site)}&zone=${part(wanted.zone)}` +
                                   `&night=${part(wanted.night)}${modelPart()}`);
    ++plansMade;
  }

  function locate() {
    if (!navigator.geolocation) {
      problem.textContent = "This browser does not tell its location: type the site.";
      return;
    }
    problem.textContent = "Asking the browser for its location\u2026";
    navigator.geolocation.getCurrentPosition((position) => {
      const { latitude, longitude, altitude } = position.coords;
      const height = altitude === null || altitude === undefined ? "" : `,${Math.round(altitude)}`;
      siteField.value = `${latitude.toFixed(4)},${longitude.toFixed(4)}${height}`;
      problem.textContent = "";
    }, (error) => {
      problem.textContent = `No location: ${error.message}. Type the site.`;
    }, { enableHighAccuracy: false, timeout: 20000 });
  }

  telescopeButton.addEventListener("click", () => show("telescope"));
  plannerButton.addEventListener("click", () => show("planner"));
  document.getElementById("plan-locate").addEventListener("click", locate);
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    plan();
  });
  zoneField.placeholder = browserZone();

  const query = new URLSearchParams(location.search);
  if (query.has("site")) {
    siteField.value = query.get("site");
    zoneField.value = query.get("zone") || "";
    nightField.value = query.get("night") || "";
    show("planner");
    plan();
  }

  return {
    show,
    plan,
    // For tests: how many plans were made.
    status() {
      return { plansMade, loaded: module !== null };
    },
  };
})();
