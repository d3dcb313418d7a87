// The page: the start window, the conversation window, the teach dialog and
// the knowledge editor, over the session built to WebAssembly.

import createRixam from './rixam.js';
import createRixamView from './rixam-view.js';
import {paintFacePicture, paintFaceWithFeatures, paintTitlePicture, takePictures} from './face.js';
import {closeHistory, downloadText, followHistory, setUpHistory} from './history.js';
import {ariaKeys, presses} from './keys.js';
import {openKnowledgeBrowser, setUpKnowledgeBrowser} from './knowledge.js';
import startupTexts, {alreadyOpenDelay} from './startup-texts.js';

const $ = (id) => document.getElementById(id);

// A text of the table with its places filled: "{file}" by values.file.
const fill = (text, values) => text.replace(/\{(\w+)\}/g, (place, name) => (name in values ? values[name] : place));

// Where the page's elements take their texts: data-text="name" is the
// element's content, the others the attribute they name (data-keys names
// a key, for aria-keyshortcuts).
const TEXT_PLACES = [
    ['text', (element, text) => { element.textContent = text; }],
    ['label', (element, text) => element.setAttribute('aria-label', text)],
    ['description', (element, text) => element.setAttribute('aria-description', text)],
    ['tip', (element, text) => { element.title = text; }],
    ['placeholder', (element, text) => { element.placeholder = text; }],
    ['keys', (element, keys) => element.setAttribute('aria-keyshortcuts', ariaKeys(keys))],
];

// Gives every element of the page the texts of `table` it names.
function showTexts(table) {
    for (const [place, apply] of TEXT_PLACES) {
        for (const element of document.querySelectorAll(`[data-${place}]`)) {
            const name = element.dataset[place];
            if (name in table) {
                apply(element, table[name]);
            }
        }
    }
}

// How the message boxes draw the session's icons (rixam.Icon), by name:
// the box's class and its mark.
const ICON_LOOKS = {
    Information: ['information', 'i'],
    Question: ['question', '?'],
    Warning: ['warning', '!'],
    Critical: ['critical', '×'],
};

function iconLook(icon) {
    const named = Object.keys(ICON_LOOKS).find((name) => rixam.Icon[name].value === icon);
    return named ? ICON_LOOKS[named] : ['', ''];
}

let rixam = null;
let session = null;
let texts = null;
// The message boxes' buttons and the answer of Esc, by the box's rixam.Buttons value.
let boxButtons = null;
// The face's clock, which needs no session: a module of its own that never
// waits for a dialog, so the face goes on while a session call waits.
let view = null;
let faceClock = null;

// ---------------------------------------------------------------------------
// Storage: the data directory lives in IndexedDB and is written back after
// every call that may have changed a file.

const storage = {
    kept: true,      // the directory is in IndexedDB
    warned: false,   // the user has been told that it is not
};

// Writes the directory back to IndexedDB, or reads it from there. Where the
// browser refuses, the files stay in memory and the user is told once.
async function syncStorage(populate) {
    try {
        if (storage.kept) {
            await new Promise((resolve, reject) => {
                rixam.FS.syncfs(populate, (error) => (error ? reject(error) : resolve()));
            });
        }
    } catch (error) {
        console.warn('IndexedDB:', error);
        storage.kept = false;
    }
    if (!storage.kept && !storage.warned) {
        storage.warned = true;
        await showMessage(texts.notKept, '', rixam.Buttons.Ok.value, rixam.Icon.Warning.value);
    }
}

function storedFiles() {
    return rixam.FS.readdir(rixam.dataDirectory)
        .filter((name) => name !== '.' && name !== '..')
        .filter((name) => rixam.FS.isFile(rixam.FS.stat(`${rixam.dataDirectory}/${name}`).mode))
        .sort();
}

// ---------------------------------------------------------------------------
// The session's calls run one after the other: a call that waits for a
// dialog holds the next one back.

let queue = Promise.resolve();
let pending = 0;

function enqueue(work) {
    pending += 1;
    document.documentElement.dataset.busy = 'true';
    const result = queue.then(work).finally(() => {
        pending -= 1;
        if (pending === 0) {
            document.documentElement.dataset.busy = 'false';
        }
    });
    queue = result.catch((error) => console.error(error));
    return result;
}

// Runs `work` on the session in its turn; answers what it answers, once the
// files it may have written are stored.
function call(work) {
    return enqueue(async () => {
        const answer = await work(session);
        followHistory(session);
        await syncStorage(false);
        return answer;
    });
}

// A new session; the page has one at a time.
function newSession() {
    return enqueue(async () => {
        if (session) {
            session.delete();
        }
        session = new rixam.Session(seedFromAddress());
    });
}

// ---------------------------------------------------------------------------
// Dialogs.

let beeper = null;

function beep() {
    try {
        beeper = beeper || new AudioContext();
        const tone = beeper.createOscillator();
        const volume = beeper.createGain();
        tone.frequency.value = 880;
        volume.gain.value = 0.08;
        tone.connect(volume).connect(beeper.destination);
        tone.start();
        tone.stop(beeper.currentTime + 0.12);
    } catch {
        // No sound here: the poke's message says it all.
    }
}

// Shows `dialog` modally and answers what closed it: the returnValue of the
// button, or `escape` for the Esc key.
function runDialog(dialog, escape, focus) {
    return new Promise((resolve) => {
        const opener = document.activeElement;
        dialog.returnValue = '';
        const cancelled = (event) => {
            event.preventDefault();
            dialog.close(escape);
        };
        const closed = () => {
            dialog.removeEventListener('cancel', cancelled);
            dialog.removeEventListener('close', closed);
            if (opener && opener.isConnected && typeof opener.focus === 'function') {
                opener.focus();
            }
            resolve(dialog.returnValue || escape);
        };
        dialog.addEventListener('cancel', cancelled);
        dialog.addEventListener('close', closed);
        dialog.showModal();
        if (focus) {
            focus.focus();
        }
    });
}

// Message boxes come one after the other, from the session and the page alike.
let boxes = Promise.resolve();

function showMessage(...box) {
    const shown = boxes.then(() => showOneMessage(...box));
    boxes = shown.catch((error) => console.error(error));
    return shown;
}

// `buttons` and `icon` are the values of rixam.Buttons and rixam.Icon.
async function showOneMessage(text, title = '', buttons = rixam.Buttons.Ok.value, icon = rixam.Icon.None.value) {
    const dialog = $('message-box');
    $('message-title').textContent = title || texts.programTitle;
    $('message-text').textContent = text;
    const mark = $('message-icon');
    const [look, sign] = iconLook(icon);
    mark.className = `box-icon ${look}`;
    mark.textContent = sign;
    const row = $('message-buttons');
    const kind = boxButtons.get(buttons) ?? boxButtons.get(rixam.Buttons.Ok.value);
    row.replaceChildren(...kind.choices.map((choice) => {
        const button = document.createElement('button');
        button.value = String(choice.answer.value);
        button.textContent = choice.caption;
        return button;
    }));
    // Counts the boxes shown, so that a box that follows another is told apart.
    dialog.dataset.shown = String(Number(dialog.dataset.shown || 0) + 1);
    return Number(await runDialog(dialog, String(kind.escape.value), row.firstElementChild));
}

async function askText(title, prompt) {
    $('input-title').textContent = title || texts.programTitle;
    $('input-prompt').textContent = prompt;
    const box = $('input-text');
    box.value = '';
    const chosen = await runDialog($('input-box'), 'cancel', box);
    return chosen === 'ok' ? box.value : '';
}

// The file of the user's computer chosen last: the session reads it only
// once it has checked its name and size.
let chosenOnComputer = null;

async function takeInChosen(path) {
    rixam.FS.writeFile(path, new Uint8Array(await chosenOnComputer.arrayBuffer()));
}

// `offered` holds the stored files the box offers and the extensions it
// takes from the computer.
async function askFile(title, filterName, offered) {
    $('file-title').textContent = title;
    $('file-kept').textContent = fill(texts.filesKeptHere, {filter: filterName});
    const choice = $('file-choice');
    choice.replaceChildren(...offered.files.map((name) => new Option(name, name)));
    if (choice.options.length > 0) {
        choice.selectedIndex = 0;
    }
    const upload = $('file-from-computer');
    upload.value = '';
    upload.accept = offered.accept;
    const chosen = await runDialog($('file-box'), 'cancel', choice.options.length > 0 ? choice : upload);
    if (chosen !== 'ok') {
        return null;
    }
    if (upload.files.length > 0) {
        chosenOnComputer = upload.files[0];
        return {name: chosenOnComputer.name, size: chosenOnComputer.size};
    }
    return {file: choice.value};
}

const pageDialogs = {
    show: showMessage,
    askText,
    askFile,
    takeInChosen,
};

// ---------------------------------------------------------------------------
// The face: its clock runs while the conversation window is active.

const face = {
    timer: 0,
    state: null,     // the session's state, which the face's mood comes from
    drawing: null,
};

function faceTick() {
    face.drawing = faceClock.tick(face.state, win.demo);
    const canvas = $('face');
    paintFacePicture(canvas, face.drawing);
    // Counts the ticks drawn, for whoever watches the page.
    canvas.dataset.ticks = String(Number(canvas.dataset.ticks || 0) + 1);
    face.timer = setTimeout(faceTick, face.drawing.nextInterval);
}

// The face is drawn at once, for the person the window talks to now.
function startFace() {
    clearTimeout(face.timer);
    faceTick();
}

function stopFace() {
    clearTimeout(face.timer);
    face.timer = 0;
    faceClock.stop();
}

// ---------------------------------------------------------------------------
// The conversation window: its model in the session's module decides what
// it shows and does; the page draws the model's state and carries out its
// effects in their order.

const win = {
    active: false,   // as the model last said
    demo: false,
    demoTimer: 0,
    displayClears: 0,  // the model's count of display clearings when the display last showed
};

function showState(state) {
    if (!state) {
        return;
    }
    face.state = state;
}

// Draws the window's state. The display shows what was printed since it
// last showed below its lines, anything else from a cleared display; like
// the desktop's it shows its first lines, so a turn that prints more than
// it holds is not scrolled to its end.
function showWindow(state) {
    const display = $('picture1');
    const shown = [...display.children].map((row) => row.textContent);
    const lines = state.display;
    // A display cleared since shows its lines afresh, the same ones too, so
    // that screen readers hear them again from the live region.
    const continues = state.displayClears === win.displayClears && shown.length <= lines.length
        && shown.every((line, i) => line === lines[i]);
    win.displayClears = state.displayClears;
    if (!continues) {
        display.replaceChildren();
        display.scrollTop = 0;
    }
    for (const line of lines.slice(continues ? shown.length : 0)) {
        const row = document.createElement('div');
        row.className = 'line';
        row.textContent = line;
        display.append(row);
    }
    const grey = state.learning === rixam.LearningSwitch.Grey;
    const check = $('check1');
    check.indeterminate = grey;
    check.checked = state.learning === rixam.LearningSwitch.On;
    check.disabled = grey;
    $('teach-button').disabled = !state.teachEnabled;
    const input = $('text1');
    const inputHadFocus = document.activeElement === input;
    input.hidden = !state.inputVisible;
    if (inputHadFocus && input.hidden) {
        passFocusOn(input);
    }
    $('text2-0').hidden = !state.stripVisible;
    $('user-name').hidden = !state.userNameVisible;
    $('persona-name').textContent = state.personaName;
    $('user-name').textContent = state.userName;
    $('user-name').setAttribute('aria-label', fill(texts.userNameName, {name: state.userName}));
    $('quick-help').textContent = state.quickHelp;
    $('secret').textContent = state.secret;
    win.active = state.active;
    win.demo = state.demo;
}

// A focused control that hides gives the focus to the next stop of the Tab
// key, as the desktop's controls do.
function passFocusOn(hidden) {
    const stops = [...document.querySelectorAll('button, input, [tabindex]')].filter((element) => element.tabIndex >= 0
        && !element.disabled && element.getClientRects().length > 0);
    const next = stops.find((element) => hidden.compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING);
    (next ?? stops[0])?.focus();
}

// Draws what a call of the window answers, calls `drawn` once it shows,
// then carries out the effects.
async function carryOut(answer, drawn = () => {}) {
    showState(answer.state);
    showWindow(answer.window);
    drawn();
    await runEffects(answer.effects);
}

// Carries out effects in their order.
async function runEffects(effects) {
    const kind = rixam.EffectKind;
    for (const effect of effects) {
        switch (effect.kind) {
        case kind.Message:
            await showPageMessage(effect.text, effect.title, effect.icon.value);
            break;
        case kind.Beep:
            beep();
            break;
        case kind.Speak:
            speak(effect.text);
            break;
        case kind.SetInput:
            $('text1').value = effect.text;
            break;
        case kind.FocusInput:
            $('text1').focus();
            break;
        case kind.SelectInput:
            selectInput();
            break;
        case kind.StartFace:
            startFace();
            break;
        case kind.StopFace:
            stopFace();
            break;
        case kind.StartDemoClock:
            clearInterval(win.demoTimer);
            win.demoTimer = setInterval(demoTurn, rixam.demoInterval);
            break;
        case kind.StopDemoClock:
            clearInterval(win.demoTimer);
            win.demoTimer = 0;
            break;
        case kind.LeaveWindow:
            await leaveWindow();
            return;
        case kind.QuitProgram:
            await programEnded();
            return;
        }
    }
}

// Calls `work` on the session and carries out what the window answers.
async function windowCall(work, drawn) {
    await carryOut(await call(work), drawn);
}

function selectInput() {
    const input = $('text1');
    input.focus();
    input.setSelectionRange(0, input.value.length, 'backward');
}

function speak(text) {
    if (!$('speech').checked || !text || !('speechSynthesis' in window)) {
        return;
    }
    window.speechSynthesis.cancel();
    window.speechSynthesis.speak(new SpeechSynthesisUtterance(text));
}

const learningSwitched = () => windowCall((s) => s.windowSwitchLearning($('check1').checked));

// The window is left for the start, which is where the page returns as the
// desktop program returns to its main menu.
async function leaveWindow() {
    closeHistory();
    $('conversation').hidden = true;
    showState((await call((s) => s.mainMenuActivated())).state);
    showStart();
}

// The conversation window opens as the start window said (a rixam.StartNext).
async function showConversation(start) {
    $('start').hidden = true;
    $('conversation').hidden = false;
    paintTitlePicture($('title-canvas'));
    // The model's steps in their order; the window shows before the first,
    // as its log reads out only what is added while it shows.
    for (const step of rixam.openingSteps(start)) {
        await windowCall((s) => s.windowOpen(step));
    }
}

async function demoTurn() {
    if (pending > 0 || !win.demo) {
        return;
    }
    await windowCall((s) => s.windowDemoTick(), countTurn);
}

// The demo from the start window's button or its picture (a name of rixam.DemoStart).
async function watchDemo(from) {
    await startAnswered(await call((s) => s.watchDemo(rixam.DemoStart[from])));
}

// The persona ended the program: nothing is saved, and the page starts over.
async function programEnded() {
    closeHistory();
    stopFace();
    clearInterval(win.demoTimer);
    win.demoTimer = 0;
    win.active = false;
    $('conversation').hidden = true;
    $('start').hidden = true;
    const ended = $('ended');
    ended.replaceChildren(texts.programEnded);
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = texts.startAgain;
    again.addEventListener('click', async () => {
        ended.hidden = true;
        // A program started afresh, not poked yet.
        await newSession();
        showStart();
    });
    ended.append(again);
    ended.hidden = false;
    again.focus();
}

// Counts the turns answered, for whoever watches the page.
function countTurn() {
    document.documentElement.dataset.turns = String(Number(document.documentElement.dataset.turns || 0) + 1);
}

async function turn() {
    const sent = performance.now();
    const answer = await call((s) => s.windowTurn($('text1').value));
    // The page's own timings: how long a turn takes, and when Rix first answered.
    performance.measure('rixam-turn', {start: sent});
    if (performance.getEntriesByName('rixam-first-answer').length === 0) {
        performance.mark('rixam-first-answer');
    }
    await carryOut(answer, countTurn);
}

// The teach flow runs once at a time: a second click while it runs does nothing.
let teaching = false;

async function teach() {
    if (teaching) {
        return;
    }
    teaching = true;
    try {
        await windowCall((s) => s.windowBeginTeach($('text1').value));
        await teachDialog();
        await windowCall((s) => s.windowEndTeach(!$('conversation').hidden));
    } finally {
        teaching = false;
    }
}

const exitConversation = () => windowCall((s) => s.windowExit());
const poke = () => windowCall((s) => s.windowPoke());

// A click on one of the window's controls that answer with a message.
const showReaction = (target) => windowCall((s) => s.windowClick(rixam.ClickTarget[target]));

// A box of the page's own, written into the conversation's history as the
// session's boxes are.
function showPageMessage(text, title = '', icon = rixam.Icon.None.value) {
    call((s) => s.recordBox(text, title));
    return showMessage(text, title, rixam.Buttons.Ok.value, icon);
}

// ---------------------------------------------------------------------------
// The teach dialog and the knowledge editor.

// The teach dialog's model in the session decides what it shows; the page
// draws it, and closes the box once the model has closed.
function showTeach(shown) {
    const trigger = $('teach-trigger');
    const reply = $('teach-reply');
    for (const [box, text] of [[trigger, shown.trigger], [reply, shown.reply]]) {
        if (box.value !== text) {
            box.value = text;
        }
    }
    const kind = rixam.TeachKind;
    $('teach-sentence').checked = shown.kind === kind.Sentence;
    $('teach-phrase').checked = shown.kind === kind.Phrase;
    const focus = rixam.TeachFocus;
    const focused = shown.focus === focus.Trigger ? trigger : shown.focus === focus.Reply ? reply : null;
    if (focused) {
        focused.focus();
        if (shown.focusedTextSelected) {
            focused.setSelectionRange(0, focused.value.length, 'backward');
        }
    }
    if (shown.closed !== rixam.TeachClosed.No) {
        $('teach-box').close();
    }
}

// Runs the teach dialog on the sentence the window gave it; the session
// keeps what it taught for the window.
async function teachDialog() {
    const dialog = $('teach-box');
    const trigger = $('teach-trigger');
    const reply = $('teach-reply');
    const opened = await call((s) => s.teachOpen());
    const draw = async (event) => showTeach(await call(event));
    // The user's typing, choices and focus go to the model as they come.
    trigger.oninput = () => call((s) => s.teachEdit(rixam.TeachBox.Trigger, trigger.value));
    reply.oninput = () => call((s) => s.teachEdit(rixam.TeachBox.Reply, reply.value));
    $('teach-sentence').onchange = () => call((s) => s.teachChoose(rixam.TeachKind.Sentence));
    $('teach-phrase').onchange = () => call((s) => s.teachChoose(rixam.TeachKind.Phrase));
    const boxes = {'teach-trigger': rixam.TeachFocus.Trigger, 'teach-reply': rixam.TeachFocus.Reply};
    const onFocus = (event) => call((s) => s.teachFocus(boxes[event.target.id] ?? rixam.TeachFocus.Other));
    const onHelp = async () => runEffects((await call((s) => s.teachHelp())).effects);
    const onEdit = async () => {
        await draw((s) => s.teachDeactivate());
        await knowledgeEditor();
        await draw((s) => s.teachEditorClosed());
    };
    const onSubmit = (event) => {
        if (event.submitter && event.submitter.value === 'ok') {
            event.preventDefault();
            draw((s) => s.teachOk());
        }
    };
    // The knowledge browser opens over the dialog, which stays.
    const onBrowse = async () => {
        await draw((s) => s.teachDeactivate());
        await openKnowledgeBrowser();
        await draw((s) => s.teachActivate());
    };
    const onKey = (event) => {
        if (presses(event, texts.browseKey)
            && document.querySelector('dialog[open]:not(#teach-box)') === null) {
            event.preventDefault();
            onBrowse();
        }
    };
    $('teach-help').onclick = onHelp;
    $('teach-edit').onclick = onEdit;
    $('teach-browse').onclick = onBrowse;
    dialog.addEventListener('keydown', onKey);
    dialog.addEventListener('focusin', onFocus);
    dialog.querySelector('form').onsubmit = onSubmit;
    const closed = runDialog(dialog, 'cancel');
    showTeach(opened);
    await closed;
    dialog.removeEventListener('keydown', onKey);
    dialog.removeEventListener('focusin', onFocus);
    // Cancel and Esc close the box themselves: the model hears it here, and
    // changes nothing when it closed first.
    await call((s) => s.teachCancel());
}

function showEntry(answer) {
    if (!answer.entry) {
        return;
    }
    const entry = answer.entry;
    const put = (box, text) => {
        if (box.value !== text) {
            box.value = text;
        }
    };
    put($('editor-trigger'), entry.trigger);
    put($('editor-reply'), entry.reply);
    $(entry.phrase ? 'editor-phrase' : 'editor-sentence').checked = true;
    $('editor-number').value = String(entry.number);
    $('editor-number').setAttribute('aria-label', fill(texts.editorEntryName, {number: entry.number}));
}

// Runs the editor's box; `opening` is the answer of an editor the session
// already opened (on an entry the browser chose), else the editor opens.
async function knowledgeEditor(opening = null) {
    const opened = opening ?? await call((s) => s.editorOpen());
    await runEffects(opened.effects);
    if (opened.closed) {
        await call((s) => s.editorFinish());
        return;
    }
    const dialog = $('editor-box');
    showEntry(opened);
    const apply = async (answer) => {
        await runEffects(answer.effects);
        if (answer.closed) {
            dialog.close('closed');
            return;
        }
        showEntry(answer);
    };
    const edited = (kindClicked) => call((s) => s.editorEdit($('editor-trigger').value, $('editor-reply').value,
                                                         $('editor-phrase').checked, kindClicked));
    $('editor-trigger').oninput = () => edited(false);
    $('editor-reply').oninput = () => edited(false);
    $('editor-phrase').onclick = () => edited(true);
    $('editor-sentence').onclick = () => edited(true);
    $('editor-previous').onclick = async () => apply(await call((s) => s.editorStep(false)));
    $('editor-next').onclick = async () => apply(await call((s) => s.editorStep(true)));
    $('editor-accept').onclick = async () => apply(await call((s) => s.editorAccept()));
    $('editor-delete').onclick = async () => apply(await call((s) => s.editorDelete()));
    $('editor-delete-all').onclick = async () => apply(await call((s) => s.editorDeleteAll()));
    $('editor-finish').onclick = () => dialog.close('finish');
    $('editor-help').onclick = () => showMessage(texts.editorHelp, texts.editorHelpTitle);
    await runDialog(dialog, 'finish', $('editor-next'));
    await call((s) => s.editorFinish());
}

// ---------------------------------------------------------------------------
// The start window and the files.

function download(name) {
    downloadText(rixam.FS.readFile(`${rixam.dataDirectory}/${name}`), name, 'application/octet-stream');
}

function listFiles() {
    const list = $('file-list');
    list.replaceChildren();
    const files = storedFiles();
    if (files.length === 0) {
        const none = document.createElement('li');
        none.textContent = texts.noFiles;
        list.append(none);
    }
    for (const name of files) {
        const item = document.createElement('li');
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = texts.download;
        button.setAttribute('aria-label', fill(texts.downloadFileName, {file: name}));
        button.addEventListener('click', () => download(name));
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = texts.remove;
        remove.setAttribute('aria-label', fill(texts.removeFileName, {file: name}));
        remove.addEventListener('click', async () => {
            await call((s) => s.removeFile(name));
            listFiles();
        });
        item.append(name, button, remove);
        list.append(item);
    }
}

function showStart() {
    $('conversation').hidden = true;
    $('start').hidden = false;
    paintFacePicture($('start-face'), null, paintFaceWithFeatures);
    listFiles();
    $('new-male').focus();
}

// Carries out what the start window answers: its boxes, then where it goes.
async function startAnswered(answer) {
    await runEffects(answer.effects);
    showState(answer.state);
    const next = rixam.StartNext;
    switch (answer.next) {
    case next.NewPerson:
    case next.LoadedPerson:
    case next.Demo:
        await showConversation(answer.next);
        break;
    case next.EndProgram:
        await programEnded();
        break;
    case next.MainMenu:
        // The start stands in for the menu.
        showStart();
        break;
    case next.Stay:
        break;
    }
}

async function newPerson(sex) {
    await startAnswered(await call((s) => s.newPerson(sex)));
}

async function loadPerson() {
    await startAnswered(await call((s) => s.loadPerson()));
}

async function upload(event) {
    const files = [...event.target.files];
    event.target.value = '';
    for (const file of files) {
        await call((s) => {
            chosenOnComputer = file;
            return s.keepFile(file.name, file.size);
        });
    }
    listFiles();
}

// ---------------------------------------------------------------------------

// A seed of digits in the address repeats a conversation exactly; without
// one the persona's chance is drawn afresh, as in the desktop program.
function seedFromAddress() {
    return new URLSearchParams(window.location.search).get('seed') || '';
}

function connectControls() {
    $('new-male').addEventListener('click', () => newPerson('M'));
    $('new-female').addEventListener('click', () => newPerson('F'));
    $('load-person').addEventListener('click', loadPerson);
    $('demo').addEventListener('click', () => watchDemo('Button'));
    const startPicture = $('start-face');
    startPicture.addEventListener('click', () => watchDemo('Picture'));
    startPicture.addEventListener('keydown', (event) => {
        if ((event.key === ' ' || event.key === 'Enter') && !event.repeat) {
            event.preventDefault();
            watchDemo('Picture');
        }
    });
    $('upload').addEventListener('change', upload);
    // A key on the start window itself, not on one of its buttons, starts the counts over.
    $('start').addEventListener('keydown', (event) => {
        if (!(event.target instanceof HTMLButtonElement) && !(event.target instanceof HTMLInputElement)) {
            call((s) => s.startWindowKeyDown());
        }
    });

    $('text1').addEventListener('keydown', (event) => {
        if (event.key === 'Enter' && !event.isComposing
            && rixam.keyAction(rixam.Focus.Input, rixam.Key.Enter) === rixam.KeyAction.Send) {
            event.preventDefault();
            if (pending === 0) {
                turn();
            }
        }
    });
    $('check1').addEventListener('change', learningSwitched);
    $('help-button').addEventListener('click', () => windowCall((s) => s.windowHelp()));
    $('teach-button').addEventListener('click', teach);
    $('exit-button').addEventListener('click', exitConversation);
    const faceCanvas = $('face');
    faceCanvas.addEventListener('click', poke);
    faceCanvas.addEventListener('keydown', (event) => {
        const key = {' ': rixam.Key.Space, Enter: rixam.Key.Enter}[event.key];
        if (!key || event.repeat || event.isComposing) {
            return;
        }
        event.preventDefault();
        const action = rixam.keyAction(rixam.Focus.Face, key);
        if (action === rixam.KeyAction.Poke) {
            poke();
        } else if (action === rixam.KeyAction.Send && pending === 0) {
            turn();
        }
    });
    const reactions = {'persona-name': 'PersonaName', 'user-name': 'UserName', 'quick-help': 'QuickHelp',
                       'product-notice': 'ProductNotice', 'secret': 'SecretButton'};
    for (const [id, target] of Object.entries(reactions)) {
        $(id).addEventListener('click', () => showReaction(target));
    }
    for (const strip of document.querySelectorAll('.strip')) {
        strip.addEventListener('dblclick', () => showReaction('Strip'));
    }
    // A click on the display, not a keyboard's or a screen reader's move onto it.
    // A press on its scrollbar is not a click on the display.
    const display = $('picture1');
    display.addEventListener('mouseup', (event) => {
        const area = display.getBoundingClientRect();
        const x = event.clientX - area.left - display.clientLeft;
        const y = event.clientY - area.top - display.clientTop;
        if (x >= display.clientWidth || y >= display.clientHeight) {
            return;
        }
        if (event.button === 0 && window.getSelection().isCollapsed) {
            showReaction('Display');
        }
    });
    // The buttons' captions with Alt's letter underlined.
    const buttonElements = new Map([
        [rixam.WindowButton.Help, 'help-button'],
        [rixam.WindowButton.Teach, 'teach-button'],
        [rixam.WindowButton.Exit, 'exit-button'],
    ]);
    for (const caption of rixam.buttonCaptions()) {
        const button = $(buttonElements.get(caption.button));
        const letter = document.createElement('u');
        letter.textContent = caption.letter;
        button.replaceChildren(caption.before, letter, caption.after);
        button.setAttribute('aria-keyshortcuts', `Alt+${caption.letter.toUpperCase()}`);
    }
    // The window's accelerators: Alt with the underlined letter's key,
    // wherever the focus is while the window shows and no box is open.
    document.addEventListener('keydown', (event) => {
        if (!event.altKey || event.ctrlKey || event.metaKey || $('conversation').hidden
            || document.querySelector('dialog[open]')) {
            return;
        }
        const key = /^Key([A-Z])$/.exec(event.code);
        const target = key && buttonElements.get(rixam.acceleratedButton(key[1]));
        if (target && !$(target).disabled) {
            event.preventDefault();
            $(target).click();
        }
    });
    if (!('speechSynthesis' in window)) {
        $('speech').disabled = true;
    }
    window.addEventListener('resize', () => {
        if (!$('conversation').hidden) {
            paintTitlePicture($('title-canvas'));
            paintFacePicture($('face'), face.drawing);
        }
    });
}

// Rix runs once per browser, as the desktop program runs once per computer:
// each tab keeps its own copy of the files and writes all of it back, so a
// second tab would undo the first one's changes. The lock is held for the
// page's life, and waited for as long as another page holds it: another tab
// until it closes, or, after a reload, the page this one replaces, which
// may let go of it only seconds after this one asks on a busy machine.
// `whileWaiting` is called when the wait is longer than a reload's.

function holdTheOnlyCopy(whileWaiting) {
    if (!navigator.locks) {
        return Promise.resolve();
    }
    return new Promise((resolve) => {
        const waiting = setTimeout(whileWaiting, alreadyOpenDelay);
        const done = () => {
            clearTimeout(waiting);
            resolve();
        };
        navigator.locks.request('rixam', () => {
            done();
            return new Promise(() => {});
        }).catch((error) => {
            console.warn('locks:', error);
            done();
        });
    });
}

async function start() {
    showTexts(startupTexts);
    const loading = $('loading');
    const waking = loading.textContent;
    await holdTheOnlyCopy(() => {
        loading.textContent = startupTexts.alreadyOpen;
        loading.setAttribute('role', 'alert');
        $('app').setAttribute('aria-busy', 'false');
    });
    // Where it waited, the other page has gone: this one wakes up after all.
    loading.textContent = waking;
    loading.setAttribute('role', 'status');
    $('app').setAttribute('aria-busy', 'true');
    // Asks the browser not to clear the stored files when space runs short.
    if (navigator.storage && navigator.storage.persist) {
        navigator.storage.persist().catch(() => {});
    }
    [rixam, view] = await Promise.all([createRixam({rixamDialogs: pageDialogs}), createRixamView()]);
    faceClock = new view.FaceView();
    takePictures(view);
    rixam.FS.mkdir(rixam.dataDirectory);
    texts = rixam.texts();
    boxButtons = new Map(rixam.messageBoxButtons().map((kind) => [kind.buttons.value, kind]));
    try {
        rixam.FS.mount(rixam.IDBFS || rixam.FS.filesystems.IDBFS, {}, rixam.dataDirectory);
    } catch (error) {
        console.warn('IndexedDB:', error);
        storage.kept = false;
    }
    await syncStorage(true);
    await newSession();
    showTexts(texts);
    connectControls();
    setUpHistory(call, texts);
    setUpKnowledgeBrowser({call, fs: rixam.FS, runDialog, editEntry: knowledgeEditor, texts});
    $('loading').hidden = true;
    $('app').setAttribute('aria-busy', 'false');
    showStart();
    performance.mark('rixam-ready');
}

// The page's files are kept for opening it again without a network, where
// the browser allows it (a secure origin such as localhost).
if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('offline.js').catch((error) => console.warn('offline copy:', error));
}

start().catch((error) => {
    $('loading').textContent = fill(startupTexts.couldNotStart, {error});
    console.error(error);
});
