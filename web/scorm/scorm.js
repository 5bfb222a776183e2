// The exercises as a SCORM 1.2 SCO. The LMS's run-time API found as the standard says (up the
// window's parents, then from its opener) and the session begun at once; where the LMS resumes
// the attempt (cmi.core.entry "resume"), the student's progress from cmi.suspend_data. As the
// student goes: the progress kept in cmi.suspend_data, the round in cmi.core.lesson_location,
// cmi.core.exit "suspend" while a set is under way and empty once it is done. A grade book's
// rule: within the attempt the best set counts, its score (0 to 100) and its status against the
// mastery score the LMS gives from the manifest (80 where it gives none); once passed, it stays
// passed. A session the LMS refuses, or a commit it fails, is said on the page (pokretanje.js's
// napomeniLMS). Without an LMS the page is a plain page.
(function() {
  "use strict";
  // The package holds this page alone, not the site that a service worker would keep.
  window.cuvajSajt = function() {};
  // The standard's search: at most seven frames up from each start.
  function najdi(w) {
    for (var i = 0; w && i <= 7; ++i) {
      try {
        if (w.API) return w.API;
      } catch (e) {
        return null;  // a frame of another origin holds no API for this page
      }
      if (w.parent === w) break;
      w = w.parent;
    }
    return null;
  }
  var api = najdi(window) || (window.opener ? najdi(window.opener) : null);
  if (!api) return;
  if (String(api.LMSInitialize("")) !== "true") {
    window.sesijaLMS = { odbijena: true };
    return;
  }
  var sesija = window.sesijaLMS = { odbijena: false, nastavak: "" };
  var pocetak = Date.now(), zavrseno = false;
  function procitaj(k) { return String(api.LMSGetValue(k)); }
  function odbijeno() {
    if (sesija.odbijena) return;
    sesija.odbijena = true;
    if (window.napomeniLMS) window.napomeniLMS();
  }
  function postavi(k, v) { if (String(api.LMSSetValue(k, v)) !== "true") odbijeno(); }
  function sacuvaj() { if (String(api.LMSCommit("")) !== "true") odbijeno(); }

  if (procitaj("cmi.core.entry") === "resume") sesija.nastavak = procitaj("cmi.suspend_data");
  var najbolji = parseFloat(procitaj("cmi.core.score.raw"));
  var status = procitaj("cmi.core.lesson_status");
  if (status === "not attempted" || status === "") {
    status = "incomplete";
    postavi("cmi.core.lesson_status", status);
  }

  // CMITimespan: HHHH:MM:SS.SS.
  function trajanje(ms) {
    var s = ms / 1000, h = Math.floor(s / 3600), m = Math.floor((s % 3600) / 60);
    var ss = (s % 60).toFixed(2);
    return ("000" + h).slice(-4) + ":" + ("0" + m).slice(-2) + ":" + (ss.length < 5 ? "0" : "") + ss;
  }

  // The progress as the program writes it: "A'=x,y SEME=n NIVO=n VEZBA=set_round_...".
  var zapisano = null;
  window.scormStanje = function(stanje) {
    if (zavrseno || sesija.odbijena) return;
    var m = / VEZBA=\d+_(\d+)_/.exec(" " + stanje);
    if (!m) return;
    var runda = +m[1];
    postavi("cmi.suspend_data", stanje.slice(0, 4096));
    postavi("cmi.core.lesson_location", String(Math.min(runda, 10)));
    postavi("cmi.core.exit", runda > 10 ? "" : "suspend");
    // Kept for good when the progress itself changes (a check, a round, a set), not each move.
    var vezba = / VEZBA=\S*/.exec(" " + stanje)[0];
    if (vezba !== zapisano) {
      zapisano = vezba;
      sacuvaj();
    }
  };

  window.scormRezultat = function(r) {
    if (r.vrsta !== "kraj" || zavrseno || sesija.odbijena) return;
    var prag = parseFloat(procitaj("cmi.student_data.mastery_score"));
    if (!(prag >= 0 && prag <= 100)) prag = 80;
    if (!(najbolji >= r.rezultat)) {
      najbolji = r.rezultat;
      postavi("cmi.core.score.raw", String(r.rezultat));
      postavi("cmi.core.score.min", "0");
      postavi("cmi.core.score.max", String(r.najvise));
    }
    if (status !== "passed") {
      status = najbolji >= prag ? "passed" : "failed";
      postavi("cmi.core.lesson_status", status);
    }
    sacuvaj();
  };
  function zavrsi() {
    if (zavrseno) return;
    zavrseno = true;
    if (sesija.odbijena) return;
    api.LMSSetValue("cmi.core.session_time", trajanje(Date.now() - pocetak));
    api.LMSCommit("");
    api.LMSFinish("");
  }
  window.addEventListener("pagehide", zavrsi);
  window.addEventListener("beforeunload", zavrsi);
})();
