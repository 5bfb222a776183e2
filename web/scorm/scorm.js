// The exercises as a SCORM 1.2 SCO: the LMS's run-time API found as the standard says (up the
// window's parents, then from its opener), the session begun at once; when a set ends, its
// score (0 to 100) and its status against the mastery score the LMS gives from the manifest (80
// where it gives none), and the session's time, committed; the session finished as the page
// goes. Without an LMS the page is a plain page.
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
  if (!api || api.LMSInitialize("") !== "true") return;
  var pocetak = Date.now(), zavrseno = false;

  // CMITimespan: HHHH:MM:SS.SS.
  function trajanje(ms) {
    var s = ms / 1000, h = Math.floor(s / 3600), m = Math.floor((s % 3600) / 60);
    var ss = (s % 60).toFixed(2);
    return ("000" + h).slice(-4) + ":" + ("0" + m).slice(-2) + ":" + (ss.length < 5 ? "0" : "") + ss;
  }

  window.scormRezultat = function(r) {
    if (r.vrsta !== "kraj" || zavrseno) return;
    var prag = parseFloat(api.LMSGetValue("cmi.student_data.mastery_score"));
    if (!(prag >= 0 && prag <= 100)) prag = 80;
    api.LMSSetValue("cmi.core.score.raw", String(r.rezultat));
    api.LMSSetValue("cmi.core.score.min", "0");
    api.LMSSetValue("cmi.core.score.max", String(r.najvise));
    api.LMSSetValue("cmi.core.lesson_status", r.rezultat >= prag ? "passed" : "failed");
    api.LMSSetValue("cmi.core.session_time", trajanje(Date.now() - pocetak));
    api.LMSCommit("");
  };
  function zavrsi() {
    if (zavrseno) return;
    zavrseno = true;
    api.LMSFinish("");
  }
  window.addEventListener("pagehide", zavrsi);
  window.addEventListener("beforeunload", zavrsi);
})();
