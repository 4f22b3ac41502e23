DO $$
BEGIN
  PERFORM zelta_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
  DELETE FROM zelta_fis.inconsistencia_contabilizacao WHERE sessao = zelta.id_sessao();
END
$$
