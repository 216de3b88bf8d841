// The page side of Zinky Plok: the canvas, the tool bar, the dialogs, sound, input and the
// settings file. The program itself (zinkyplok.js/.wasm) calls the methods of ZP; the page hands
// it every event through one queue, so that an event waits while a dialog or an animation runs.
"use strict";

const PLAY_WIDTH = 500, WINDOW_HEIGHT = 390; // the tool bar, the play area and the board strip
const TOOLS = ["MixBtn", "OopsBtn", "SizeBtn", "soundbtn", "MidiBtn", "HighScoreBtn", "ExitBtn",
               "KavulBtn", "DrommBtn", "QuarnBtn", "LopraBtn", "TongueBtn", "HelpBtn", "InfoBtn", "ZinkyBtn"];
const GAME_BUTTONS = ["KavulBtn", "DrommBtn", "QuarnBtn", "LopraBtn"];
const SETTINGS_ITEM = "ZinkyGames/ZinkyPlok/V1";
const LONG_PRESS_MS = 500, SWIPE_PX = 24;
const $ = (id) => document.getElementById(id);

// ---- The event queue: one event at a time goes into the program. ----
const events = [];
let running = false, started = false;
function post(name, ...args) {
  events.push([name, args]);
  pump();
}
async function pump() {
  if (running || !started) return;
  running = true;
  while (events.length > 0) {
    const [name, args] = events.shift();
    await Module.ccall(name, "number", args.map(() => "number"), args, { async: true });
    if (Module._zp_closed()) {
      ended();
      break;
    }
  }
  running = false;
}

// ---- Pictures ----
// Desynchronized: a block put on the canvas does not wait for the compositor to let go of the last
// frame (which held up a move's step for 10-25 ms now and then).
const area = $("box").getContext("2d", { alpha: false, desynchronized: true });
const scoreCanvas = $("scorecanvas").getContext("2d", { alpha: false, desynchronized: true });
const digits = new ImageData(77, 20), bar = new ImageData(100, 2);

function drawScore() {
  scoreCanvas.fillStyle = "#000";
  scoreCanvas.fillRect(0, 0, 117, 24);
  scoreCanvas.putImageData(digits, 315 - 276, 7 - 5);
  // Only the bar's first 30 pixels are ever drawn.
  scoreCanvas.putImageData(bar, 280 - 276, 8 - 5, 0, 0, 30, 2);
}

// ---- Scaling: the player's whole zoom factor, in whole device pixels where the screen allows ----
// zoom: the factor the player chose (Ctrl+Plus and Ctrl+Minus, ctrl+wheel, a pinch), remembered in
// the settings; 0 until the program has read it, or when none was ever chosen: then the largest
// that fits.
let zoom = 0, shownZoom = 1;
function room() {
  const view = document.documentElement;
  return { width: view.clientWidth, height: view.clientHeight - $("storage").offsetHeight - 12 };
}
function fitWindow() {
  const win = $("window"), frame = $("frame");
  const ratio = window.devicePixelRatio || 1;
  const { width, height } = room();
  const fit = Math.min(width / PLAY_WIDTH, height / WINDOW_HEIGHT);
  if (layOutForTouch(fit < 1)) return;
  // Whole factors where the window fits at 1x; below that (a phone) as large as fits.
  shownZoom = fit >= 1 ? Math.min(zoom || Infinity, Math.floor(fit)) : 1;
  let device = (fit >= 1 ? shownZoom : fit) * ratio, smooth = false;
  // Square blocks of whole device pixels, unless that would leave much of a small screen empty:
  // then the nearest fit, filtered.
  if (device >= 1 && Math.floor(device) >= 0.8 * device) {
    device = Math.floor(device);
  } else {
    smooth = true;
  }
  const scale = device / ratio;
  win.style.transform = `scale(${scale})`;
  win.classList.toggle("smooth", smooth);
  frame.style.width = `${PLAY_WIDTH * scale}px`;
  frame.style.height = `${WINDOW_HEIGHT * scale}px`;
  // The window starts on a whole device pixel, or its blocks would be uneven.
  frame.style.marginLeft = `${Math.max(0, Math.floor((width - PLAY_WIDTH * scale) / 2 * ratio) / ratio)}px`;
  // The dialogs come at the window's zoom.
  document.documentElement.style.setProperty("--zoom", String(shownZoom));
}

// ---- The touch layout: for a screen on which the window does not fit at 1x (a phone) ----
// The play area as large as the screen allows (as wide as the screen when it stands upright), the
// tool buttons TOUCH_BUTTON CSS pixels square in rows that fit, in their order, with their glyphs
// (twice their size) and hints; the score display as large as the rows allow. When the screen lies
// on its side, the rows go beside the play area if that leaves it larger. Every style it sets is
// taken back when the window fits at 1x again.
const TOUCH_BUTTON = 44, TOUCH_PADDING = 2, SCORE_WIDTH = 120, SCORE_HEIGHT = 26;
// The board strip under the play area, as tall as a tool button for a finger, its two buttons this wide.
const TOUCH_STRIP = TOUCH_BUTTON, TOUCH_STRIP_BUTTON = 96;
const desktopStyles = new Map();

// The tool bar's items in rows of rowWidth: each one's place and size, and the rows' height.
function toolRows(rowWidth) {
  const scoreScale = Math.min(1.5, rowWidth / SCORE_WIDTH);
  let x = 0, y = 0;
  const places = [];
  for (const item of $("toolbar").children) {
    const score = item.id === "score";
    // The home page button is wider on the desktop too (29 against 25), for its wider glyph.
    const w = score ? SCORE_WIDTH * scoreScale : item.id === "ZinkyBtn" ? TOUCH_BUTTON + 12 : TOUCH_BUTTON;
    const h = score ? SCORE_HEIGHT * scoreScale : TOUCH_BUTTON;
    if (x > 0 && x + w > rowWidth) {
      x = 0;
      y += TOUCH_BUTTON;
    }
    places.push({ item, x, y: y + (TOUCH_BUTTON - h) / 2, w, h, scale: score ? scoreScale : 1 });
    x += w;
  }
  return { places, height: y + TOUCH_BUTTON };
}

// The best arrangement for a screen of width x height: the rows above the play area, or beside it
// in a column of two to five buttons.
function touchArrangement(width, height) {
  const edge = 2 * TOUCH_PADDING;
  const above = toolRows(width - edge);
  let best = { rows: above, side: false, bar: above.height + edge,
               scale: Math.min(width / PLAY_WIDTH, (height - above.height - edge - TOUCH_STRIP) / 333) };
  for (let columns = 2; columns <= 5; ++columns) {
    const rowWidth = columns * TOUCH_BUTTON + 12;
    const rows = toolRows(rowWidth);
    const scale = Math.min((width - rowWidth - edge) / PLAY_WIDTH, (height - TOUCH_STRIP) / 333);
    if (rows.height + edge <= height && scale > best.scale) best = { rows, side: true, bar: rowWidth + edge, scale };
  }
  return best;
}

// Lays the window out for touch when `wanted`, else puts back the desktop's layout; true when the
// touch layout is in place.
function layOutForTouch(wanted) {
  const win = $("window"), frame = $("frame"), toolbar = $("toolbar"), box = $("box"), strip = $("strip");
  const touched = [frame, win, toolbar, box, ...toolbar.children, strip, ...strip.children];
  if (!wanted) {
    if (win.classList.contains("touch")) {
      for (const element of touched) element.style.cssText = desktopStyles.get(element);
      win.classList.remove("touch");
    }
    return false;
  }
  if (!win.classList.contains("touch")) {
    for (const element of touched) desktopStyles.set(element, element.style.cssText);
    win.classList.add("touch");
  }
  const ratio = window.devicePixelRatio || 1;
  const view = document.documentElement;
  const { rows, side, bar, scale } = touchArrangement(view.clientWidth, view.clientHeight);
  // The play area on whole device pixels, in whole ones per pixel where that costs little room.
  const device = scale * ratio;
  const blocks = device >= 1 && Math.floor(device) >= 0.9 * device;
  const playWidth = Math.floor(PLAY_WIDTH * (blocks ? Math.floor(device) : device)) / ratio;
  const playHeight = Math.floor(333 * (blocks ? Math.floor(device) : device)) / ratio;
  win.classList.toggle("smooth", !blocks);
  const size = (element, left, top, w, h) =>
    Object.assign(element.style, { left: `${left}px`, top: `${top}px`, width: `${w}px`, height: `${h}px` });
  const windowWidth = side ? bar + playWidth : Math.max(view.clientWidth, playWidth);
  const windowHeight = side ? Math.max(rows.height + 2 * TOUCH_PADDING, playHeight + TOUCH_STRIP)
                            : bar + playHeight + TOUCH_STRIP;
  size(toolbar, 0, 0, side ? bar : windowWidth, side ? windowHeight : bar);
  const boxLeft = side ? bar : Math.floor((windowWidth - playWidth) / 2);
  const boxTop = side ? Math.floor((windowHeight - playHeight - TOUCH_STRIP) / 2) : bar;
  size(box, boxLeft, boxTop, playWidth, playHeight);
  // The strip right under the play area, as wide; its buttons at its right end.
  size(strip, boxLeft, boxTop + playHeight, playWidth, TOUCH_STRIP);
  const button = TOUCH_STRIP - 2 * TOUCH_PADDING - 2;
  size($("BoardsBtn"), playWidth - TOUCH_STRIP_BUTTON - TOUCH_PADDING - 2, TOUCH_PADDING, TOUCH_STRIP_BUTTON, button);
  size($("CopyCodeBtn"), playWidth - 2 * TOUCH_STRIP_BUTTON - 2 * TOUCH_PADDING - 2, TOUCH_PADDING, TOUCH_STRIP_BUTTON, button);
  size($("boardline"), 6, 0, Math.max(0, playWidth - 2 * TOUCH_STRIP_BUTTON - 18), TOUCH_STRIP - 2);
  for (const { item, x, y, w, h, scale: itemScale } of rows.places) {
    if (item.id === "score") {
      Object.assign(item.style, { left: `${TOUCH_PADDING - 1 + x}px`, top: `${TOUCH_PADDING - 1 + y}px`,
                                  transform: `scale(${itemScale})` });
    } else {
      size(item, TOUCH_PADDING - 1 + x, TOUCH_PADDING - 1 + y, w, h);
    }
  }
  Object.assign(win.style, { transform: "none", width: `${windowWidth}px`, height: `${windowHeight}px` });
  Object.assign(frame.style, { width: `${windowWidth}px`, height: `${windowHeight}px`,
                               marginLeft: `${Math.max(0, Math.floor((view.clientWidth - windowWidth) / 2))}px` });
  shownZoom = 1;
  document.documentElement.style.setProperty("--zoom", "1");
  return true;
}
window.addEventListener("resize", fitWindow);

// The player's factor: stored by the program, granted up to what fits.
function setZoom(wanted) {
  if (!started) return;
  const { width, height } = room();
  zoom = Module._zp_zoom(wanted, width, height);
  fitWindow();
}

// ---- Sound ----
let audio = null;
const clips = [];
function startAudio() {
  if (audio || !started) return;
  audio = new (window.AudioContext || window.webkitAudioContext)();
  // The clips are compiled into the module, as in the desktop program.
  const sizeCell = Module._malloc(4);
  for (let n = 1; n <= 18; ++n) {
    const name = `clip${String(n).padStart(2, "0")}.wav`;
    const namePointer = Module._malloc(name.length + 1);
    Module.stringToUTF8(name, namePointer, name.length + 1);
    const pointer = Module._zp_embedded_asset(namePointer, sizeCell);
    const size = Module.HEAP32[sizeCell >> 2];
    Module._free(namePointer);
    if (size > 0) {
      audio.decodeAudioData(Module.HEAPU8.slice(pointer, pointer + size).buffer)
        .then((buffer) => { clips[n] = buffer; })
        .catch(() => {});
    }
  }
  Module._free(sizeCell);
}
// Browsers let a page sound only after the player has touched it.
for (const type of ["pointerdown", "keydown"]) {
  window.addEventListener(type, () => {
    startAudio();
    if (audio && audio.state === "suspended") audio.resume();
  }, { capture: true });
}

// ---- What the program calls ----
const rules = { mode: 0, left: 0, top: 0, width: 0, height: 0, text: "", drom: "" };
const names = { nameField: "" };
let openDialogs = 0;
let ticker = null;
const pages = {};

const ZP = {
  // A block of w x h pixels at (x, y), in the canvas's byte order, read in place from the module.
  show(surface, rgba, x, y, w, h) {
    const block = new Uint8ClampedArray(Module.HEAPU8.buffer, rgba, w * h * 4);
    if (surface === 0) {
      area.putImageData(new ImageData(block, w, h), x, y);
      firstFrame();
    } else {
      const into = surface === 1 ? digits : bar;
      for (let row = 0; row < h; ++row) {
        into.data.set(block.subarray(row * w * 4, (row + 1) * w * 4), ((y + row) * into.width + x) * 4);
      }
      drawScore();
    }
  },
  buttons(mode, sound, music, musicEnabled) {
    GAME_BUTTONS.forEach((id, i) => $(id).setAttribute("aria-pressed", String(i === mode)));
    $("soundbtn").setAttribute("aria-pressed", String(!!sound));
    $("MidiBtn").setAttribute("aria-pressed", String(!!music));
    const musicButton = $("MidiBtn");
    if (musicButton.disabled === !!musicEnabled) {
      // A button with two glyphs shows the second one while disabled.
      musicButton.disabled = !musicEnabled;
      musicButton.querySelector("img").src = musicEnabled ? "assets/music.png" : "assets/music-disabled.png";
    }
  },
  // Each tool button's id, spoken name and tip; then the score label, the hot zones' hints, the
  // board's name and keys, the name field's name and the language's code.
  texts(lines) {
    for (let i = 0; i < 3 * TOOLS.length; i += 3) {
      const button = $(lines[i]);
      button.setAttribute("aria-label", lines[i + 1]);
      button.title = lines[i + 2];
      button.setAttribute("aria-description", lines[i + 2]);
    }
    const [label, drom, rulesText, board, boardKeys, nameField, language] = lines.slice(3 * TOOLS.length);
    // The label has 37 pixels before the digits; a wider one is narrowed to fit.
    const shown = $("TimeLabel");
    shown.textContent = label;
    shown.style.transform = "";
    const wide = shown.offsetWidth;
    if (wide > 37) shown.style.transform = `scaleX(${37 / wide})`;
    rules.drom = drom;
    if (rulesText) rules.text = rulesText.replace(/\r/g, "\n");
    $("box").setAttribute("aria-label", board);
    $("box").setAttribute("aria-description", boardKeys);
    names.nameField = nameField;
    document.documentElement.lang = language;
  },
  // The score as text for screen readers, which read it out when it changes.
  score(spoken) {
    $("scoretext").textContent = spoken;
  },
  zones(mode, left, top, width, height) {
    Object.assign(rules, { mode, left, top, width, height });
  },
  timer(on) {
    if (on && !ticker) {
      ticker = setInterval(() => { if (!running && events.length === 0) post("zp_tick"); }, 50);
    } else if (!on && ticker) {
      clearInterval(ticker);
      ticker = null;
    }
  },
  effect(n) {
    if (!audio || !clips[n]) return;
    const source = audio.createBufferSource();
    source.buffer = clips[n];
    source.connect(audio.destination);
    source.start();
  },
  music: {
    tune: null,
    open(address) {
      this.tune = new Audio(address);
      this.tune.preload = "none"; // fetched when it is first played, not with the first frame
      return 1;
    },
    play() {
      if (!this.tune) return 0;
      if (this.tune.ended) this.tune.currentTime = 0;
      this.tune.play().catch(() => {}); // before the first touch: tried again at the next tick
      return 1;
    },
    pause() { if (this.tune) this.tune.pause(); },
    stop() { if (this.tune) { this.tune.pause(); this.tune.currentTime = 0; } },
    close() { this.stop(); this.tune = null; },
    playing() { return this.tune && !this.tune.paused && !this.tune.ended ? 1 : 0; },
  },
  // Modal dialogs: each resolves with its answer when it closes.
  modal(dialog, focus, answer) {
    return new Promise((resolve) => {
      openDialogs++;
      dialog.addEventListener("close", () => {
        openDialogs--;
        resolve(answer(dialog.returnValue));
        setTimeout(keysToBoard);
      }, { once: true });
      dialog.returnValue = "";
      dialog.showModal();
      if (focus) {
        focus.focus();
        if (focus.select) focus.select();
      }
    });
  },
  message(kind, text, yes, no) {
    const glyphs = { 0: "smile", 1: "frown", 2: "", 3: "" };
    $("messagetext").textContent = text;
    const glyph = $("messageglyph");
    glyph.hidden = !glyphs[kind];
    if (glyphs[kind]) glyph.src = `assets/${glyphs[kind]}.png`;
    $("messageyes").textContent = yes;
    $("messageno").textContent = no;
    $("messageno").hidden = !no;
    // Escape or a close without a choice is the No of a question and the OK of a note.
    return this.modal($("message"), $("messageyes"), (value) => (value === "1" || (!value && !no) ? 1 : 2));
  },
  highscore(texts, rows, namingRow, name) {
    // Asked while the module waits for this dialog: a plain call (ccall would take it for the
    // dialog's own answer).
    const nameHint = (text) => {
      const size = text.length * 3 + 1;
      const pointer = Module._malloc(size);
      Module.stringToUTF8(text, pointer, size);
      const hint = Module.UTF8ToString(Module._zp_name_hint(pointer));
      Module._free(pointer);
      return hint;
    };
    $("hstitle").textContent = texts[0];
    $("hsclearlabel").textContent = texts[1];
    $("hscancel").querySelector("span").textContent = texts[2];
    $("hsok").querySelector("span").textContent = texts[3];
    $("hsclear").checked = false;
    const table = $("hsrows");
    table.replaceChildren();
    table.createCaption().textContent = texts[4]; // which table: the game and its difficulty
    let field = null;
    for (let i = 0; i < 5; ++i) {
      const tr = table.insertRow();
      tr.insertCell().textContent = rows[3 * i];
      const cell = tr.insertCell();
      if (i === namingRow) {
        field = document.createElement("input");
        field.value = name;
        field.maxLength = 25;
        field.setAttribute("aria-label", names.nameField);
        field.id = "hsname";
        // What the table cannot hold is refused as it comes in, and the field says why.
        field.addEventListener("beforeinput", (e) => {
          const text = e.data ?? e.dataTransfer?.getData("text/plain") ?? "";
          const hint = text ? nameHint(text) : "";
          field.setCustomValidity(hint);
          if (hint) {
            e.preventDefault();
            field.reportValidity();
          }
        });
        cell.append(field);
      } else {
        cell.textContent = rows[3 * i + 1];
      }
      tr.insertCell().textContent = rows[3 * i + 2];
    }
    return this.modal($("highscore"), field || $("hsok"), (value) => {
      const ok = value === "ok" ? "1" : "0";
      return ok + ($("hsclear").checked ? "1" : "0") + " " + (field ? field.value : "");
    });
  },
  splash() {
    const dialog = $("splash");
    const timer = setTimeout(() => dialog.close(), 3000);
    dialog.onclick = () => dialog.close();
    dialog.oncancel = (e) => e.preventDefault(); // only a click or the time end the greeting
    return this.modal(dialog, null, () => clearTimeout(timer));
  },
  tongue(language) {
    const dialog = $("tongue");
    // Escape leaves the question open, as on the desktop, where only the close box (here ✕)
    // dismisses it without a choice. The browser lets a page refuse only the first cancel after a
    // press, so the key itself is stopped before it becomes one.
    dialog.onkeydown = (e) => { if (e.key === "Escape") e.preventDefault(); };
    dialog.oncancel = (e) => e.preventDefault();
    return this.modal(dialog, $("english"), (value) => (value === "0" ? 0 : value === "1" ? 1 : language));
  },
  about(texts) {
    $("abouttitle").textContent = texts[0];
    $("aboutproduct").textContent = texts[1];
    $("aboutversion").textContent = texts[2];
    $("aboutcomment").textContent = texts[3];
    $("aboutmaker").textContent = texts[4];
    return this.modal($("about"), null, () => undefined);
  },
  // The board strip: its line and that line's spoken name, then each button's id, caption, name and tip.
  boardLine([shown, spoken, ...buttons]) {
    // The code stays on one line wherever the line wraps (on a phone): it has dashes to break at.
    const [game, code] = shown.split("   ");
    const codePart = document.createElement("span");
    codePart.className = "code";
    codePart.textContent = code ?? "";
    $("boardline").replaceChildren(game, "   ", codePart);
    $("boardline").setAttribute("aria-label", spoken);
    for (let i = 0; i < buttons.length; i += 4) {
      const button = $(buttons[i]);
      button.textContent = buttons[i + 1];
      button.setAttribute("aria-label", buttons[i + 2]);
      button.title = buttons[i + 3];
    }
  },
  // The Boards menu as a small page dialog, from its entries' label, spoken name and enabled: the
  // index of the entry chosen, -1 when it was closed.
  boardsMenu(lines) {
    const menu = $("boardsentries");
    menu.replaceChildren();
    for (let i = 0; i < lines.length; i += 3) {
      const entry = document.createElement("button");
      entry.value = String(i / 3);
      entry.textContent = lines[i];
      entry.setAttribute("aria-label", lines[i + 1]);
      entry.setAttribute("role", "menuitem");
      entry.disabled = lines[i + 2] !== "1";
      menu.append(entry);
    }
    const dialog = $("boardsmenu");
    // Up and Down walk the entries, round the ends, as in a menu.
    dialog.onkeydown = (e) => {
      if (e.key !== "ArrowDown" && e.key !== "ArrowUp") return;
      e.preventDefault();
      const entries = Array.from(menu.querySelectorAll("button:not(:disabled)"));
      const at = entries.indexOf(document.activeElement) + (e.key === "ArrowDown" ? 1 : -1);
      entries[(at + entries.length) % entries.length].focus();
    };
    return this.modal(dialog, menu.querySelector("button:not(:disabled)"), (value) => (value === "" ? -1 : Number(value)));
  },
  // The code dialog: "1" and the text typed for OK, "0" for Cancel or Escape.
  askCode([title, prompt, ok, cancel]) {
    $("codetitle").textContent = title;
    $("codeprompt").textContent = prompt;
    $("codeok").textContent = ok;
    $("codecancel").textContent = cancel;
    $("codefield").value = "";
    return this.modal($("codedialog"), $("codefield"), (value) => (value === "ok" ? "1" + $("codefield").value : "0"));
  },
  // The statistics of a game and level: title, heading and the chart's caption; the rows as
  // label and value lines; the chart's w x h pixels read in place from the module (none when w is
  // 0), drawn at 1x and scaled with the dialog, its caption its name for screen readers.
  statistics([title, heading, caption], rows, rgba, w, h) {
    $("statstitle").textContent = title;
    $("statsheading").textContent = heading;
    const table = $("statsrows");
    table.replaceChildren();
    const cells = rows ? rows.split("\n") : [];
    for (let i = 0; i + 1 < cells.length; i += 2) {
      const tr = table.insertRow();
      tr.insertCell().textContent = cells[i];
      tr.insertCell().textContent = cells[i + 1];
    }
    const chart = $("statschart");
    $("statsfigure").hidden = w === 0;
    if (w > 0) {
      chart.width = w;
      chart.height = h;
      chart.style.width = `${w}px`;
      chart.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(Module.HEAPU8.buffer, rgba, w * h * 4).slice(), w, h), 0, 0);
    }
    chart.setAttribute("aria-label", caption);
    $("statscaption").textContent = caption;
    return this.modal($("statistics"), null, () => undefined);
  },
  // The world board's address dialog, the field holding the stored address: "1" and the address
  // typed for OK, "0" for Cancel or Escape.
  askWorldBoard([title, ok, cancel, ...prompt], address) {
    $("wbtitle").textContent = title;
    $("wbprompt").textContent = prompt.join("\n");
    $("wbok").textContent = ok;
    $("wbcancel").textContent = cancel;
    $("wbaddress").value = address;
    return this.modal($("worldboard"), $("wbaddress"), (value) => (value === "ok" ? "1" + $("wbaddress").value : "0"));
  },
  // A place on the world board: the day's best as a table, the player's row marked for the eye and
  // named for screen readers, or the noRows text when the table could not be read. The names are
  // the server's and go in as text only.
  worldBoardPlace({ title, heading, place, headings, rows, yoursName, noRows, ok }) {
    $("wptitle").textContent = title;
    $("wpheading").textContent = heading;
    $("wpplace").textContent = place;
    $("wpnorows").textContent = noRows;
    $("wpnorows").hidden = !noRows;
    const table = $("wprows");
    table.replaceChildren();
    table.hidden = !!noRows;
    const head = table.createTHead().insertRow();
    for (const text of headings) {
      const th = document.createElement("th");
      th.scope = "col";
      th.textContent = text;
      head.append(th);
    }
    const body = table.createTBody();
    for (const [rank, name, score, yours] of rows) {
      const tr = body.insertRow();
      tr.insertCell().textContent = rank;
      const nameCell = tr.insertCell();
      nameCell.textContent = name;
      tr.insertCell().textContent = score;
      if (yours) {
        tr.className = "yours";
        tr.setAttribute("aria-current", "true");
        const spoken = document.createElement("span");
        spoken.className = "spoken";
        spoken.textContent = `, ${yoursName}`;
        nameCell.append(spoken);
      }
    }
    $("wpok").textContent = ok;
    return this.modal($("worldplace"), $("wpok"), () => undefined);
  },
  // A copy of text on the C heap, for the program to free.
  heapString(text) {
    const size = text.length * 3 + 1; // each UTF-16 unit makes at most three bytes
    const copy = Module._malloc(size);
    Module.stringToUTF8(text, copy, size);
    return copy;
  },
  // Puts text on the clipboard: 1 when it went there. A page that may not use the clipboard's
  // interface (no secure origin, or the permission refused) copies through a selected field.
  async copy(text) {
    try {
      await navigator.clipboard.writeText(text);
      return 1;
    } catch {
      const field = document.createElement("textarea");
      field.value = text;
      field.setAttribute("readonly", "");
      Object.assign(field.style, { position: "fixed", left: "-1000px", top: "0" });
      const focus = document.activeElement;
      document.body.append(field);
      field.select();
      let copied = false;
      try {
        copied = document.execCommand("copy");
      } catch {
        copied = false;
      }
      field.remove();
      if (focus) focus.focus({ preventScroll: true });
      return copied ? 1 : 0;
    }
  },
  notice(text) {
    $("noticetext").textContent = text;
    if (!$("notice").open) $("notice").show();
  },
  // The page's own controls in the player's language: export, import, the news of a new version.
  pageTexts([exportName, importName, updateReady, updateStart]) {
    for (const [control, name] of [[$("export"), exportName], [$("import"), importName]]) {
      control.setAttribute("aria-label", name);
      control.title = name;
    }
    $("importlabel").title = importName;
    $("updatetext").textContent = updateReady;
    $("updatestart").textContent = updateStart;
    offerUpdate();
  },
  openPage(address, target) {
    pages[target] = window.open(address, target);
  },
  // The site's home page; with a web address stored as the home page, it leads on there.
  openHome(address) {
    this.openPage(address ? "home.html?to=" + encodeURIComponent(address) : "home.html", "zinkyplok-home");
  },
  closePage(target) {
    if (pages[target] && !pages[target].closed) pages[target].close();
  },
};

// ---- Input ----
function mouseButton(e) { return e.button === 2 ? 1 : e.button === 1 ? 2 : 0; }

// Two fingers on the window pinch the zoom; the touches they began are no presses.
const fingers = new Map();
let pinch = null, pinches = 0;

// A press that stays put for LONG_PRESS_MS is the right button; a short one the left; with a
// swipe the arrow key of its direction.
function touchPress(element, at, onPress, onSwipe) {
  element.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse") {
      e.preventDefault();
      onPress(mouseButton(e), at(e));
      return;
    }
    // A finger that comes down during a pinch belongs to it; one that was down when it began, too.
    const start = { x: e.clientX, y: e.clientY, point: at(e), pinches: pinch ? -1 : pinches };
    const pinched = () => start.pinches !== pinches;
    let done = false;
    const timer = setTimeout(() => { done = true; if (!pinched()) onPress(1, start.point); }, LONG_PRESS_MS);
    const move = (m) => {
      const dx = m.clientX - start.x, dy = m.clientY - start.y;
      if (Math.hypot(dx, dy) >= SWIPE_PX) clearTimeout(timer);
    };
    const up = (u) => {
      clearTimeout(timer);
      element.removeEventListener("pointermove", move);
      if (done || pinched() || u.type === "pointercancel") return;
      const dx = u.clientX - start.x, dy = u.clientY - start.y;
      if (onSwipe && Math.hypot(dx, dy) >= SWIPE_PX) {
        onSwipe(Math.abs(dx) > Math.abs(dy) ? (dx < 0 ? 37 : 39) : (dy < 0 ? 38 : 40));
      } else {
        onPress(0, start.point);
      }
    };
    element.addEventListener("pointermove", move);
    element.addEventListener("pointerup", up, { once: true });
    element.addEventListener("pointercancel", up, { once: true });
  });
  element.addEventListener("contextmenu", (e) => e.preventDefault());
}

const win = $("window");
// Every press on the window hides the keyboard cursor until the next key; a click leaves the
// keyboard with the board, not with the button pressed.
win.addEventListener("pointerdown", (e) => {
  post("zp_pointer");
  $("box").focus({ preventScroll: true });
  if (e.pointerType !== "mouse") {
    fingers.set(e.pointerId, { x: e.clientX, y: e.clientY });
    if (fingers.size === 2) {
      const [a, b] = [...fingers.values()];
      pinch = { distance: Math.hypot(a.x - b.x, a.y - b.y) || 1, zoom: shownZoom };
      pinches++;
    }
  }
}, { capture: true });
win.addEventListener("mousedown", (e) => e.preventDefault());
win.addEventListener("pointermove", (e) => {
  if (!fingers.has(e.pointerId)) return;
  fingers.set(e.pointerId, { x: e.clientX, y: e.clientY });
  if (pinch && fingers.size === 2) {
    const [a, b] = [...fingers.values()];
    const wanted = Math.max(1, Math.round(pinch.zoom * Math.hypot(a.x - b.x, a.y - b.y) / pinch.distance));
    if (wanted !== shownZoom) setZoom(wanted);
  }
}, { capture: true });
for (const type of ["pointerup", "pointercancel"]) {
  win.addEventListener(type, (e) => {
    fingers.delete(e.pointerId);
    if (fingers.size === 0) pinch = null;
  }, { capture: true });
}
// Ctrl with the wheel (and a touchpad's pinch, which the browser sends as one) zooms the window
// instead of the page: a step for each notch.
const WHEEL_STEP = 50;
let wheel = 0, wheelAt = 0;
win.addEventListener("wheel", (e) => {
  if (!e.ctrlKey) return;
  e.preventDefault();
  if (e.timeStamp - wheelAt > 300) wheel = 0;
  wheelAt = e.timeStamp;
  wheel += e.deltaMode === 0 ? e.deltaY : 40 * e.deltaY;
  if (Math.abs(wheel) >= WHEEL_STEP) {
    setZoom(shownZoom + (wheel < 0 ? 1 : -1));
    wheel = 0;
  }
}, { passive: false });

function areaPoint(e) {
  const r = $("box").getBoundingClientRect();
  return { x: Math.floor((e.clientX - r.left) * PLAY_WIDTH / r.width),
           y: Math.floor((e.clientY - r.top) * 333 / r.height) };
}
touchPress($("box"), areaPoint, (button, p) => post("zp_press", p.x, p.y, button), (key) => post("zp_key", key, 0, 0));

// The hints of the two hidden zones over the play area.
$("box").addEventListener("pointermove", (e) => {
  const p = areaPoint(e);
  const inside = (l, t, w, h) => p.x >= l && p.y >= t && p.x < l + w && p.y < t + h;
  $("box").title = inside(rules.left, rules.top, rules.width, rules.height) ? rules.text
                 : rules.mode === 1 && inside(455, 16, 32, 32) ? rules.drom : "";
});

// The score display held down (by mouse or finger) asks for a hint.
{
  const score = $("score");
  let held = null;
  const release = () => { clearTimeout(held); held = null; };
  score.addEventListener("pointerdown", (e) => {
    if (e.pointerType === "mouse" && e.button !== 0) return;
    const at = pinches;
    held = setTimeout(() => { if (at === pinches && !pinch) post("zp_hint"); }, LONG_PRESS_MS);
  });
  for (const type of ["pointerup", "pointercancel", "pointerleave"]) score.addEventListener(type, release);
  score.addEventListener("contextmenu", (e) => e.preventDefault());
}

TOOLS.forEach((id, tool) => {
  const button = $(id);
  if (id === "MixBtn" || id === "SizeBtn") {
    // These act as soon as a button goes down; a long touch is the right button.
    touchPress(button, () => null, (b) => post("zp_tool", tool, b), null);
    button.addEventListener("click", (e) => { if (e.detail === 0) post("zp_tool", tool, 0); });
  } else {
    button.addEventListener("click", () => {
      const down = button.classList.contains("toggle") ? button.getAttribute("aria-pressed") !== "true" : false;
      post("zp_tool", tool, down ? 1 : 0);
    });
  }
});

// The board strip's buttons.
$("CopyCodeBtn").addEventListener("click", () => post("zp_strip", 0));
$("BoardsBtn").addEventListener("click", () => post("zp_strip", 1));

// ---- Keys ----
// The keys are the board's when nothing else has the focus (at the start, after a dialog), so
// that Shift+Tab leads from there into the tool bar.
function keysToBoard() {
  const focus = document.activeElement;
  if (!focus || focus === document.body || focus.tagName === "DIALOG") $("box").focus({ preventScroll: true });
}

const KEYS = { ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Backspace: 8, Tab: 9, Clear: 12, Enter: 13,
               Escape: 27, " ": 32, PageUp: 33, PageDown: 34, End: 35, Home: 36, Insert: 45, Delete: 46,
               F1: 112, F2: 113, F3: 114 };
// The desktop's virtual-key code of a key, or undefined for one the program never reads.
function virtualKey(e) {
  if (/^Numpad[0-9]$/.test(e.code) && /^[0-9]$/.test(e.key)) return 96 + Number(e.key);
  if (KEYS[e.key] !== undefined) return KEYS[e.key];
  if (e.key.length === 1 && /[0-9a-z]/i.test(e.key)) return e.key.toUpperCase().charCodeAt(0);
  return undefined;
}

// In the tool bar and the board strip the arrows walk the buttons (round the ends), Escape goes
// back to the board; Space and Enter press the button as the browser does.
function toolBarKey(e, button) {
  if (e.key === "ArrowLeft" || e.key === "ArrowRight") {
    const row = Array.from(button.parentElement.querySelectorAll("button:not(:disabled)"));
    const at = row.indexOf(button) + (e.key === "ArrowRight" ? 1 : -1);
    row[(at + row.length) % row.length].focus();
  } else if (e.key === "Escape") {
    $("box").focus();
  } else {
    return;
  }
  e.preventDefault();
}

// Keys go to the program as the desktop's virtual-key codes: the shortcuts wherever the focus is,
// the rest while the board has it. Ctrl+Plus and Ctrl+Minus zoom the window, not the page.
document.addEventListener("keydown", (e) => {
  if (e.ctrlKey && !e.altKey && !e.metaKey && ["+", "=", "-", "_"].includes(e.key)) {
    e.preventDefault();
    setZoom(shownZoom + (e.key === "-" || e.key === "_" ? -1 : 1));
    return;
  }
  if (!started || e.altKey || e.metaKey) return;
  const code = virtualKey(e);
  if (code === undefined) return;
  if (openDialogs > 0) {
    // The dialog has the keys; F1, F2 and F3 still do not reach the browser.
    if (code >= 112 && code <= 114) e.preventDefault();
    return;
  }
  if (Module._zp_is_shortcut(code, e.ctrlKey ? 1 : 0)) {
    e.preventDefault();
    post("zp_key", code, e.ctrlKey ? 1 : 0, 0);
    return;
  }
  const focus = document.activeElement;
  if (focus && (focus.parentElement === $("toolbar") || focus.parentElement === $("strip"))) {
    toolBarKey(e, focus);
    return;
  }
  if (e.ctrlKey || (focus && focus !== document.body && focus !== $("box"))) return;
  // Tab moves the focus, but in QUARN it goes between board and palette; Shift+Tab always leaves.
  if (code === 9 && (e.shiftKey || rules.mode !== 2)) return;
  e.preventDefault();
  post("zp_key", code, 0, e.shiftKey ? 1 : 0);
});

// ---- The settings file ----
// A page can be gone without a close: its settings are written whenever it is hidden, even while a
// dialog or an animation holds an event (the call only reads the shell's state and stores it).
function saveSettings() {
  if (started && !Module._zp_closed()) Module._zp_save();
}
document.addEventListener("visibilitychange", () => { if (document.visibilityState === "hidden") saveSettings(); });
window.addEventListener("pagehide", saveSettings);

function whenIdle() {
  return new Promise((resolve) => {
    const check = () => (!running && events.length === 0 ? resolve() : setTimeout(check, 50));
    check();
  });
}

$("export").addEventListener("click", async () => {
  await whenIdle();
  saveSettings();
  const text = localStorage.getItem(SETTINGS_ITEM) || "";
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([text], { type: "text/plain" }));
  link.download = "V1.ini";
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});
// An import goes into the store as one transaction (the file's settings, its high-score rows
// merged into ours), and the page starts again to read it. From the moment it is stored the
// program takes no more events, so nothing (least of all the save while the page unloads) writes
// the settings it was running with over the imported ones.
$("import").addEventListener("change", async (e) => {
  const file = e.target.files[0];
  e.target.value = "";
  if (!file || !started) return;
  const text = await file.text();
  await whenIdle();
  const pointer = Module._malloc(text.length * 3 + 1);
  Module.stringToUTF8(text, pointer, text.length * 3 + 1);
  const taken = Module._zp_import(pointer);
  Module._free(pointer);
  if (taken === 1) started = false;
  const report = Module.UTF8ToString(Module._zp_import_message());
  if (taken !== 1) {
    ZP.notice(report);
    return;
  }
  ZP.timer(0);
  await ZP.message(2, report, "OK", "");
  location.reload(); // the program reads its settings at its start
});

// Another page of the site has stored: this one shows the language and the toggles stored, and
// every table it shows from now on is the stored one.
window.addEventListener("storage", (e) => {
  if (started && (e.key === SETTINGS_ITEM || e.key === null)) post("zp_stored_elsewhere");
});

// ---- The solver worker: the pars and the hints' searches, off the page's thread ----
// One worker, one solve at a time: a hint's search first (a player is waiting for it; a par under
// way is stopped and begun again after it), then the deals in the order they came. A solve nobody
// wants any more leaves the queue, or the worker is ended with it: nothing runs for a board that
// was left. A worker's lines are passed on to the module; a worker ended meanwhile says nothing more.
const solver = { worker: null, broken: false, busy: null, waiting: [] };
ZP.solve = (ticket, request, question) => {
  solver.waiting.push({ ticket, request, question });
  if (question && solver.busy && !solver.busy.question) {
    solver.waiting.unshift(solver.busy);
    stopSolver();
  }
  sendToSolver();
};
ZP.drop = (ticket) => {
  solver.waiting = solver.waiting.filter((job) => job.ticket !== ticket);
  if (solver.busy && solver.busy.ticket === ticket) {
    stopSolver();
    sendToSolver();
  }
};
function stopSolver() {
  if (solver.worker) solver.worker.terminate();
  solver.worker = null;
  solver.busy = null;
}
function solved(ticket, line, final) {
  const pointer = Module._malloc(4 * line.length + 4);
  Module.HEAP32.set(line, pointer >> 2);
  Module._zp_solved(ticket, pointer, line.length, final ? 1 : 0);
  Module._free(pointer);
  if (final) {
    solver.busy = null;
    sendToSolver();
  }
}
function sendToSolver() {
  if (solver.busy !== null || solver.waiting.length === 0) return;
  if (!solver.worker && !solver.broken) {
    const worker = new Worker("solver.js");
    worker.onmessage = (e) => {
      if (worker === solver.worker && solver.busy && e.data.ticket === solver.busy.ticket) {
        solved(e.data.ticket, e.data.line, e.data.final);
      }
    };
    // A worker that cannot run answers nothing: then each line is left to the module itself (no
    // numbers), after the event that asked for it.
    worker.onerror = () => {
      if (worker !== solver.worker) return;
      worker.terminate();
      solver.worker = null;
      solver.broken = true;
      if (solver.busy) solved(solver.busy.ticket, new Int32Array(0), true);
    };
    solver.worker = worker;
  }
  const at = Math.max(0, solver.waiting.findIndex((job) => job.question));
  const job = solver.waiting.splice(at, 1)[0];
  solver.busy = job;
  if (solver.broken) {
    setTimeout(() => solved(job.ticket, new Int32Array(0), true));
  } else {
    // Copied, not handed over: a par stopped for a hint's search is sent again.
    solver.worker.postMessage({ ticket: job.ticket, request: job.request });
  }
}

// ---- The world board's requests ----
// A fetch for each, with no cookies, no referrer and no cache; a redirect is not followed (it
// comes back as status 0, and the shell keeps its result for later). At most FETCH_MS in all and
// ANSWER_LIMIT bytes of answer: a longer one is not read. The answer waits here until the queue
// hands it to the program (zp_fetched) between two events, never into a call that is suspended.
const FETCH_MS = 15000, ANSWER_LIMIT = 64 * 1024;
const fetches = { running: new Map(), answers: new Map() };
ZP.fetch = (ticket, method, url, body) => {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), FETCH_MS);
  fetches.running.set(ticket, controller);
  worldBoardRequest(method, url, body, controller.signal)
    .catch(() => ({ status: 0, body: "" }))
    .then((answer) => {
      clearTimeout(timer);
      if (fetches.running.get(ticket) !== controller) return; // dropped meanwhile
      fetches.running.delete(ticket);
      fetches.answers.set(ticket, answer);
      post("zp_fetched", ticket);
    });
};
ZP.fetched = (ticket) => {
  const answer = fetches.answers.get(ticket) ?? { status: 0, body: "" };
  fetches.answers.delete(ticket);
  return answer;
};
ZP.fetchDropAll = () => {
  for (const controller of fetches.running.values()) controller.abort();
  fetches.running.clear();
  fetches.answers.clear();
};
async function worldBoardRequest(method, url, body, signal) {
  if (!["http:", "https:"].includes(new URL(url).protocol)) return { status: 0, body: "" };
  const sending = method === "POST";
  const response = await fetch(url, {
    method, signal, body: sending ? body : undefined, headers: sending ? { "Content-Type": "application/json" } : {},
    redirect: "manual", credentials: "omit", referrerPolicy: "no-referrer", cache: "no-store",
  });
  return { status: response.status, body: await boundedText(response) };
}
async function boundedText(response) {
  if (!response.body) return "";
  const reader = response.body.getReader(), decoder = new TextDecoder();
  let text = "", size = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) return text + decoder.decode();
    size += value.length;
    if (size > ANSWER_LIMIT) {
      reader.cancel();
      return "";
    }
    text += decoder.decode(value, { stream: true });
  }
}

function ended() {
  ZP.timer(0);
  $("ended").hidden = false;
  $("restart").focus();
}
$("restart").addEventListener("click", () => location.reload());

// ---- The game pictures ----
// The site brings them as lossless WebP, a third of their size as BMP; before the program starts
// they are put into its files as the BMP files it reads, every pixel as it was. One that does not
// come is left out, and the program tells the player as it would of a missing picture file.
const PICTURES = ["b1", "b2", "b3", "b4"];
const pictures = Promise.all(PICTURES.map((name) =>
  fetch(`pictures/${name}.webp`)
    .then((response) => (response.ok ? response.blob() : Promise.reject(new Error(response.statusText))))
    .then((blob) => createImageBitmap(blob, { colorSpaceConversion: "none", premultiplyAlpha: "none" }))
    .then((bitmap) => [name, bmpFile(bitmap)])
    .catch(() => null)));

// A 24-bit bottom-up BMP of the picture, with the header the program's own pictures have.
function bmpFile(bitmap) {
  const { width, height } = bitmap;
  const canvas = document.createElement("canvas");
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext("2d", { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  const rgba = context.getImageData(0, 0, width, height).data;
  const stride = (width * 3 + 3) & ~3;
  const file = new Uint8Array(54 + stride * height);
  const header = new DataView(file.buffer);
  file.set([0x42, 0x4d]);
  for (const [at, value] of [[2, file.length], [10, 54], [14, 40], [18, width], [22, height], [34, stride * height],
                             [38, 3780], [42, 3780]]) {
    header.setUint32(at, value, true);
  }
  header.setUint16(26, 1, true);
  header.setUint16(28, 24, true);
  for (let y = 0; y < height; ++y) {
    let to = 54 + (height - 1 - y) * stride;
    for (let x = 0, from = y * width * 4; x < width; ++x, from += 4, to += 3) {
      file[to] = rgba[from + 2];
      file[to + 1] = rgba[from + 1];
      file[to + 2] = rgba[from];
    }
  }
  return file;
}

// Runs before the program starts, which waits until the pictures are in its files.
function putPictures() {
  Module.addRunDependency("pictures");
  pictures.then((files) => {
    for (const file of files) {
      if (file) Module.FS.writeFile(`/program/${file[0]}.bmp`, file[1]);
    }
    Module.removeRunDependency("pictures");
  });
}

// ---- Start ----
let firstFrameAt = null;
function firstFrame() {
  if (firstFrameAt === null) firstFrameAt = performance.now();
}
var Module = {
  preRun: [putPictures],
  onRuntimeInitialized() {
    fitWindow();
    started = true;
    running = true;
    Module.ccall("zp_start", "number", [], [], { async: true }).then((ok) => {
      running = false;
      if (!ok) ended();
      keysToBoard();
      pump();
    });
    // The settings are read by now, the splash is up and comes at the player's zoom.
    zoom = Module._zp_stored_zoom();
    fitWindow();
  },
};
fitWindow();

// ---- A new version of the site ----
// The service worker keeps a new version beside the running one; the player is told once and
// starts it with the button, so it never comes in the middle of a game.
let siteWorker = null, updateTold = false;
function offerUpdate() {
  const waiting = siteWorker && siteWorker.waiting;
  if (updateTold || !waiting || !navigator.serviceWorker.controller || !$("updatestart").textContent) return;
  updateTold = true;
  $("updatestart").onclick = () => {
    navigator.serviceWorker.addEventListener("controllerchange", () => location.reload());
    waiting.postMessage("start");
  };
  $("update").hidden = false;
}
if ("serviceWorker" in navigator) {
  navigator.serviceWorker.register("sw.js").then((registration) => {
    siteWorker = registration;
    offerUpdate();
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => { if (worker.state === "installed") offerUpdate(); });
    });
  }).catch(() => {});
}
