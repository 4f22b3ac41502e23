-- Suite-wide routines (package PKG_ZELTA and the stand-alone helpers of schema ZELTA).
-- All routines are functions: call them with SELECT (procedures return void).

-- PERMISSAO_EMPRESA: 1 when the session's user may work with the company, else 0.
-- A user without any row in ZELTA.USUARIO_EMPRESA works with every company; a user with rows only
-- with those. The session user is the login (SESSION_USER), not the role enabled with SET ROLE.
-- Called once per row by the production-line selector: a single indexed look-up.
CREATE OR REPLACE FUNCTION zelta.permissao_empresa(p_codigo_empresa numeric)
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT CASE
           WHEN p_codigo_empresa IS NULL THEN 0
           WHEN NOT EXISTS (SELECT 1 FROM zelta.usuario_empresa u
                             WHERE upper(u.usuario) = upper(session_user::text)) THEN 1
           WHEN EXISTS (SELECT 1 FROM zelta.usuario_empresa u
                         WHERE upper(u.usuario) = upper(session_user::text)
                           AND u.codigo_empresa = p_codigo_empresa) THEN 1
           ELSE 0
         END::numeric
$$;

-- GET_EMPRESA: the session's current company (PKG_ZELTA's package state, kept in the setting
-- zelta.empresa for the rest of the connection). When it was never set, the lowest company code the
-- user may work with; null when there is none.
CREATE OR REPLACE FUNCTION zelta.pkg_zelta__get_empresa()
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce(nullif(current_setting('zelta.empresa', true), '')::numeric,
                  (SELECT min(e.codigo_empresa) FROM zelta_fis.empresa e
                    WHERE zelta.permissao_empresa(e.codigo_empresa) = 1))
$$;

-- SET_EMPRESA: makes the company the session's current one; null goes back to the default above.
-- Like every setting, the change is undone if the surrounding transaction rolls back.
CREATE OR REPLACE FUNCTION zelta.pkg_zelta__set_empresa(p_codigo_empresa numeric)
  RETURNS void
  LANGUAGE plpgsql VOLATILE
AS $$
BEGIN
  IF p_codigo_empresa IS NULL THEN
    PERFORM set_config('zelta.empresa', '', false);
    RETURN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM zelta_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa) THEN
    RAISE EXCEPTION 'Empresa % não cadastrada.', trim_scale(p_codigo_empresa)
      USING ERRCODE = 'no_data_found';
  END IF;
  PERFORM set_config('zelta.empresa', p_codigo_empresa::text, false);
END;
$$;

-- SET_NLS_PARAMETERS: the session's national-language settings. Dates typed as text are read
-- day first (dd/mm/yyyy) and printed ISO; to_char's D and G give the Brazilian "," and "." and month
-- names are Portuguese, when the server has the pt_BR locale (otherwise those stay as they are).
CREATE OR REPLACE FUNCTION zelta.set_nls_parameters()
  RETURNS void
  LANGUAGE plpgsql VOLATILE
AS $$
DECLARE
  v_locale text;
BEGIN
  PERFORM set_config('datestyle', 'ISO, DMY', false);
  FOREACH v_locale IN ARRAY ARRAY['pt_BR.UTF-8', 'pt_BR.utf8', 'pt_BR'] LOOP
    BEGIN
      PERFORM set_config('lc_numeric', v_locale, false);
      PERFORM set_config('lc_time', v_locale, false);
      EXIT;
    EXCEPTION
      WHEN invalid_parameter_value THEN NULL;
    END;
  END LOOP;
END;
$$;

-- GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE: 1 forbids the session's user to insert, change or
-- delete in the record screens (ZELTA.USUARIO_PERMISSAO); 0 when the user has no row.
CREATE OR REPLACE FUNCTION zelta.pkg_zelta__get_no_insert()
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT p.no_insert FROM zelta.usuario_permissao p
                    WHERE upper(p.usuario) = upper(session_user::text)), 0)
$$;

CREATE OR REPLACE FUNCTION zelta.pkg_zelta__get_no_update()
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT p.no_update FROM zelta.usuario_permissao p
                    WHERE upper(p.usuario) = upper(session_user::text)), 0)
$$;

CREATE OR REPLACE FUNCTION zelta.pkg_zelta__get_no_delete()
  RETURNS numeric
  LANGUAGE sql STABLE PARALLEL SAFE
AS $$
  SELECT coalesce((SELECT p.no_delete FROM zelta.usuario_permissao p
                    WHERE upper(p.usuario) = upper(session_user::text)), 0)
$$;

-- SO_NUMERO: the digits of a document number (CPF, CNPJ, CEP...), in order; null when there is none.
CREATE OR REPLACE FUNCTION zelta.so_numero(p_texto text)
  RETURNS text
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT nullif(regexp_replace(p_texto, '[^0-9]', '', 'g'), '')
$$;

-- DIFERENCA_DATA_HORA: the time from the second moment to the first (arrival minus departure),
-- as an interval; negative when the first is earlier; null when either is null.
CREATE OR REPLACE FUNCTION zelta.diferenca_data_hora(p_data_final timestamp, p_data_inicial timestamp)
  RETURNS interval
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT p_data_final - p_data_inicial
$$;

-- The same for moments with time zone (what to_timestamp gives for a date typed on a screen).
CREATE OR REPLACE FUNCTION zelta.diferenca_data_hora(p_data_final timestamptz, p_data_inicial timestamptz)
  RETURNS interval
  LANGUAGE sql IMMUTABLE PARALLEL SAFE
AS $$
  SELECT p_data_final - p_data_inicial
$$;

-- HORAS: a time span as hours and minutes in one number: the integer part is the whole hours (days
-- count as 24 hours), the two decimals the minutes; seconds are dropped. 2 h 30 min gives 2.30,
-- 26 h 5 min 26.05; a negative span gives the negative of that (-2.30); null gives null.
CREATE OR REPLACE FUNCTION zelta.horas(p_intervalo interval)
  RETURNS numeric
  LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
AS $$
  SELECT sign(s) * (trunc(abs(s) / 3600) + trunc(mod(abs(s), 3600) / 60) / 100)::numeric(20,2)
    FROM (SELECT extract(epoch FROM p_intervalo) AS s) x
$$;
